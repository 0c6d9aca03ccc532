#pragma once
// The card run's chat box, in its least form: the event's title beside two speaker slots, typed and
// tapped like the NPC box, with no pause level and no gift. The card run's event panels replace it.
#include <optional>
#include <string>

#include "shell/chat/CardEventChatControl.h"
#include "shell/chat/CardNpcChatData.h"
#include "shell/chat/ChatBox.h"

class CardEventChatUI : public ChatBox<CardEventChatUI, CardNpcChatData, CardEventChatControl> {
public:
    inline static const std::string PanelPath = "RLCard/CardEvent";

    // Called by Role::PlayCardNpcChat only.
    bool InitNpcChat(CardNpcChatData data);
    void InitUI(const std::string& message);
    void DestroyNpcChat();
    // The button rows under the last line: labels are text ids, each button runs its action.
    void ShowTwoButton(const std::string& leftTxt, Global::CallBack leftCallBack, const std::string& rightTxt,
                       Global::CallBack rightCallBack);
    void ShowOneButton(const std::string& btnTxt, Global::CallBack callBack);
    void Destroy();
};
