#pragma once
// The card run's chat box, in its least form: the event's title beside two speaker slots, typed and
// tapped like the NPC box, with no pause level and no gift. The card run's event panels replace it.
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "shell/chat/CardNpcChatData.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class CardEventChatControl;

class CardEventChatUI : public SingletonBase<CardEventChatUI> {
public:
    inline static const std::string PanelPath = "RLCard/CardEvent";

    eng::Ref<eng::GameObject> NpcChat;
    DecendantsBag NpcChatDecendantsBag;
    int currentIndex = 0;
    std::optional<CardNpcChatData> npcChatData;
    eng::Ref<CardEventChatControl> npcChatControl;
    int currentScheduleIndex = 0;

    // Called by Role::PlayCardNpcChat only.
    bool InitNpcChat(CardNpcChatData data);
    void InitUI(const std::string& message);
    void RefreshChat();
    void Next();
    void DestroyNpcChat();
    void Destroy();

private:
    const std::string& Line() const;
    int LineLength() const;
    eng::GameObject* Part(const std::string& name) const;
    unsigned opened_ = 0;
};
