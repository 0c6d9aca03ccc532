#include "shell/chat/CardEventChatControl.h"

#include "cards/CardEventChatUI.h"
#include "shell/chat/CardNpcChatData.h"
#include "shell/core/Grid.h"
#include "shell/dialogue/Role.h"

namespace eng {
REGISTER_COMPONENT(CardEventChatControl);
}

CardEventChatControl::CardEventChatControl() { ENG_METHOD(CardEventChatControl, SetInterval); }

void CardEventChatControl::AddInvokeRepeating() { InvokeRepeating("SetInterval", 0, 0.05f); }

void CardEventChatControl::CancelInvokeRepeating() { CancelInvoke(); }

void CardEventChatControl::SetInterval() {
    if (CardEventChatUI::HasInstance()) CardEventChatUI::GetInstance()->RefreshChat();
}

void CardEventChatControl::OnDestroy() {
    if (!Grid::role) return;
    Grid::role->cardFlag = false;
    Grid::role->PlayCardNpcChat();
}

void CardEventChatControl::PlayNpcChat(const std::string& chatid, int y, const std::string& gift,
                                       const std::string& id, Global::CallBack callBack, bool stopDestory, int type,
                                       const std::string& title) {
    if (CardNpcChatData::InitNpcChatData(chatid, y, gift, id, std::move(callBack), stopDestory, type, title))
        Grid::role->PlayCardNpcChat();
}

void CardEventChatControl::PlayNpcChat(const std::vector<std::string>& icon, const std::vector<int>& part,
                                       const std::vector<std::string>& name, const std::vector<std::string>& messgae,
                                       int y, const std::string& gift, const std::string& id,
                                       Global::CallBack callBack, bool stopDestory, int type,
                                       const std::string& title) {
    if (CardNpcChatData::InitNpcChatData(icon, part, name, messgae, y, gift, id, std::move(callBack), stopDestory,
                                         type, title))
        Grid::role->PlayCardNpcChat();
}
