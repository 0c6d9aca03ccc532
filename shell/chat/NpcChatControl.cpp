#include "shell/chat/NpcChatControl.h"

#include "data/TimePause.h"
#include "shell/chat/NpcChatData.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/core/Grid.h"
#include "shell/dialogue/Role.h"

namespace eng {
REGISTER_COMPONENT(NpcChatControl);
}

NpcChatControl::NpcChatControl() { ENG_METHOD(NpcChatControl, SetInterval); }

void NpcChatControl::AddInvokeRepeating() { InvokeRepeating("SetInterval", 0, 0.05f); }

void NpcChatControl::CancelInvokeRepeating() { CancelInvoke(); }

void NpcChatControl::SetInterval() {
    if (NpcChatUI::HasInstance()) NpcChatUI::GetInstance()->RefreshChat();
}

void NpcChatControl::OnDestroy() {
    // The box is gone with this component: the next record opens now.
    if (!Grid::role) return;
    Grid::role->flag = false;
    Grid::role->PlayNpcChat();
}

void NpcChatControl::PlayNpcChat(const std::string& chatid, int y, const std::string& gift, const std::string& id,
                                 Global::CallBack callBack, bool stopDestory, int type) {
    if (NpcChatData::InitNpcChatData(chatid, y, gift, id, std::move(callBack), stopDestory, type)) Grid::role->PlayNpcChat();
}

void NpcChatControl::PlayNpcChat(const std::vector<std::string>& icon, const std::vector<int>& part,
                                 const std::vector<std::string>& name, const std::vector<std::string>& messgae, int y,
                                 const std::string& gift, const std::string& id, Global::CallBack callBack,
                                 bool stopDestory, int type) {
    if (NpcChatData::InitNpcChatData(icon, part, name, messgae, y, gift, id, std::move(callBack), stopDestory, type))
        Grid::role->PlayNpcChat();
}

void NpcChatControl::PlayNpcChat(const Json& icon, const Json& part, const Json& name,
                                 const std::vector<std::string>& messgae, int y, const std::string& gift,
                                 const std::string& id, Global::CallBack callBack, bool stopDestory, int type) {
    if (NpcChatData::InitNpcChatData(icon, part, name, messgae, y, gift, id, std::move(callBack), stopDestory, type))
        Grid::role->PlayNpcChat();
}

void NpcChatControl::PlayNpcChat(const Json& icon, const Json& part, const Json& name, const Json& messgae, int y,
                                 const std::string& gift, const std::string& id, Global::CallBack callBack,
                                 bool stopDestory, int type) {
    if (NpcChatData::InitNpcChatData(icon, part, name, messgae, y, gift, id, std::move(callBack), stopDestory, type))
        Grid::role->PlayNpcChat();
}

void NpcChatControl::PlayNpcChat(const Json& talkItem, int y, const std::string& gift, const std::string& id,
                                 Global::CallBack callBack, bool stopDestory, int type) {
    if (NpcChatData::InitNpcChatData(talkItem, y, gift, id, std::move(callBack), stopDestory, type))
        Grid::role->PlayNpcChat();
}

void NpcChatControl::ShowNpcChat(const std::string& message, Global::CallBack callBack, bool stopDestory) {
    if (!callBack) callBack = [] { TimePause::Reduce(); };
    PlayNpcChat(std::vector<std::string>{"6001"}, std::vector<int>{2}, std::vector<std::string>{"cmsg_chat_name_6001"},
                std::vector<std::string>{LanguageUtil::get(message)}, 420, "0", "", std::move(callBack), stopDestory, 0);
}

void NpcChatControl::ShanMuChat(const std::string& msg, Global::CallBack callback, bool flag) {
    PlayNpcChat(std::vector<std::string>{"6004"}, std::vector<int>{1}, std::vector<std::string>{"cmsg_chat_name_6004"},
                std::vector<std::string>{msg}, 400, "", "", std::move(callback), flag, 0);
}
