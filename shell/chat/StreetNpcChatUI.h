#pragma once
// The street and girl chat box: the NPC box's twin with a third slot for the girl or host, its own
// option panels and a schedule mode that shows the last lines at once. It takes no pause level.
#include <memory>
#include <optional>
#include <string>

#include "shell/chat/ChatBox.h"
#include "shell/chat/StreetNpcChatControl.h"
#include "shell/chat/StreetNpcChatData.h"

// npcChatControl is none in schedule mode.
class StreetNpcChatUI : public ChatBox<StreetNpcChatUI, StreetNpcChatData, StreetNpcChatControl> {
public:
    inline static const std::string PanelPath = "Common/marketNPC3";

    // Called by Role::PlayStreetNpcChat only.
    bool InitNpcChat(StreetNpcChatData data);
    void InitUI(const std::string& message);
    void RefreshUINoRepeating();
    void DestroyNpcChat();
    void Destroy();

    void InitTitlePanel(const std::string& title);
    void InitTwoBtn(Global::CallBack no, const std::string& noTxt, Global::CallBack yes, const std::string& yesTxt,
                    bool destoryUI);
    void InitOneBtn(const std::string& btnName, Global::CallBack callback);
    void SetYesBtnIsInteractableFalse();
    // The goods card: the sprite, the text and, when given, its title.
    void InitGoodsPanel(const std::string& txt, std::shared_ptr<eng::Sprite> icon, const std::string& title);
    // The girl's menu: "gift", "discovery" and "chat".
    void ShowThreeBtn(Global::CallBack gift, Global::CallBack discovery, Global::CallBack chat);
    // The recommendation offer beside the speaker's slot; with no slot shown the box closes and the
    // girl's menu comes back.
    void ShowShare();
    void OnShareSuccess();

    // The slot a line is drawn in: "Girl…" and "6053…" portraits always take slot 3.
    static int SlotOf(const std::string& icon, int part);
};
