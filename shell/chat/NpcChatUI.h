#pragma once
// The NPC chat box: one record at a time from Grid.role's NPC queue, typed code point by code point,
// advanced by taps. Opening takes a game-time pause level that only the record's callback (or what
// it shows) gives back.
#include <memory>
#include <optional>
#include <string>

#include "shell/chat/ChatBox.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/chat/NpcChatData.h"
#include "story/RankTask.h"
#include "story/SideStory.h"

class NpcChatUI : public ChatBox<NpcChatUI, NpcChatData, NpcChatControl> {
public:
    inline static const std::string PanelPath = "Common/NpcChat";

    // The side story the side-story panel offers; set by the story code before it queues the chat.
    std::optional<SideStory> sideStory;
    // The rank task the rank-task panel offers; set by the rank task before it queues the chat.
    std::shared_ptr<RankTask> ranktask;

    // Called by Role::PlayNpcChat only; false (no level kept) when the box could not be built.
    bool InitNpcChat(NpcChatData data);
    void InitUI(const std::string& message);
    void DestroyNpcChat();
    void Destroy();

    // Yes/no option panels on the open box, shown where the frame sits; each is the callback (or is
    // called by the callback) of a record queued with stopDestory. A missing part abandons the panel.
    void InitStartFishing(Global::CallBack callBack);
    void InitRecruitSailor(Global::CallBack callBack);
    void InitMFleetGoods(Global::CallBack CallBack);
    void InitOutPort();
    void InitSideStoryBegin(Global::CallBack CallBack);
    void InitAverageSailor();
    // Yes makes the offered rank task the one under way and raises the HUD's new-task sign; no
    // refuses it (RejectDiag).
    void InitRankTaskBegin();
    // Gives the offered task up, closes the box and lets the palace's speaker answer.
    void RejectDiag();
    // The scavenge offer when the supplies have run out: once a year the crew's own stores refill
    // water and food. No gives back the box's level; so does the scavenge, once taken.
    void InitSailingShare();
    void OnShareSuccess();
    // The pre-battle talk: escape under "NoBtn", fight under "YesBtn".
    void InitBattleTalk();

    // Frame height for a record's y on the virtual screen.
    static int FrameY(int y);

    // Shows "yesornotalk" over the frame and wires its buttons; false when a part is missing.
    bool ShowYesOrNo(Global::CallBack no, Global::CallBack yes);
    // The labels of the option panel's two buttons, by text id.
    void SetOptionTexts(const std::string& noTextId, const std::string& yesTextId);

private:
    // Pops the top panel (the chat box itself) and destroys it.
    static void CloseTopPanel();
};
