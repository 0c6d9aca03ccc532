/*
 * Steps the typing of the street chat box and feeds its queue. A repeating timer calls
 * SetInterval, which asks the open box to refresh; when the component is destroyed it clears the
 * role's street flag and plays the queue again, so the next record can follow. The static methods
 * queue one record through StreetNpcChatData and start the queue if that succeeded.
 */
#include "shell/chat/StreetNpcChatControl.h"

#include "shell/cache/LanguageUtil.h"
#include "shell/chat/StreetNpcChatData.h"
#include "shell/chat/StreetNpcChatUI.h"
#include "shell/core/Grid.h"
#include "shell/dialogue/Role.h"
#include "story/GirlUI.h"

namespace eng {
REGISTER_COMPONENT(StreetNpcChatControl);
}

namespace {
// The argument types select the builder overload, and a record that was refused starts nothing.
template <class... A> void Play(A&&... a) {
    if (StreetNpcChatData::InitNpcChatData(std::forward<A>(a)...)) Grid::role->PlayStreetNpcChat();
}
}  // namespace

// Registers the method under the name that InvokeRepeating is given as text; the two must stay the
// same.
StreetNpcChatControl::StreetNpcChatControl() { ENG_METHOD(StreetNpcChatControl, SetInterval); }

// The first step comes after 0.05 s, not at once; ten steps take half a second.
void StreetNpcChatControl::AddInvokeRepeating() { InvokeRepeating("SetInterval", 0.05f, 0.05f); }

void StreetNpcChatControl::CancelInvokeRepeating() { CancelInvoke(); }

void StreetNpcChatControl::SetInterval() {
    if (StreetNpcChatUI::HasInstance()) StreetNpcChatUI::GetInstance()->RefreshChat();
}

void StreetNpcChatControl::OnDestroy() {
    if (!Grid::role) return;
    // The flag drops first so that the play call finds the street box free for the next record.
    Grid::role->streetFlag = false;
    Grid::role->PlayStreetNpcChat();
}

void StreetNpcChatControl::PlayNpcChat1(const std::string& chatid, const std::optional<std::string>& paramsA,
                                        const std::optional<std::string>& paramsB,
                                        const std::optional<std::string>& paramsC) {
    Global::CallBack back = [] {
        GirlUI::ClearGirlUpUI();
        GirlUI::SeeChat(true);
    };
    if (!StreetNpcChatData::InitNpcChatData(chatid, 420, "", "", std::move(back), false, 0, false)) return;
    // The record just queued is the last in the list, and only a true result guarantees there is
    // one. Its parameters are filled in before playing, since playing may take the record off the
    // list.
    Grid::role->streetNpcChatList.back().ReplaceParams(paramsA, paramsB, paramsC);
    Grid::role->PlayStreetNpcChat();
}

void StreetNpcChatControl::PlayNpcChat(const std::string& chatid, int y, const std::string& gift,
                                       const std::string& id, Global::CallBack callBack, bool stopDestory, int type,
                                       bool isSchedule) {
    // Only this overload lets the caller choose isSchedule; the list and column forms pass false.
    Play(chatid, y, gift, id, std::move(callBack), stopDestory, type, isSchedule);
}

void StreetNpcChatControl::PlayNpcChat(const std::vector<std::string>& icon, const std::vector<int>& part,
                                       const std::vector<std::string>& name, const std::vector<std::string>& messgae,
                                       int y, const std::string& gift, const std::string& id,
                                       Global::CallBack callBack, bool stopDestory, int type) {
    Play(icon, part, name, messgae, y, gift, id, std::move(callBack), stopDestory, type, false);
}

void StreetNpcChatControl::PlayNpcChat(const Json& icon, const Json& part, const Json& name,
                                       const std::vector<std::string>& messgae, int y, const std::string& gift,
                                       const std::string& id, Global::CallBack callBack, bool stopDestory, int type) {
    Play(icon, part, name, messgae, y, gift, id, std::move(callBack), stopDestory, type, false);
}

void StreetNpcChatControl::PlayNpcChat(const Json& icon, const Json& part, const Json& name, const Json& messgae, int y,
                                       const std::string& gift, const std::string& id, Global::CallBack callBack,
                                       bool stopDestory, int type) {
    Play(icon, part, name, messgae, y, gift, id, std::move(callBack), stopDestory, type, false);
}

void StreetNpcChatControl::PlayNpcChat(const Json& talkItem, int y, const std::string& gift, const std::string& id,
                                       Global::CallBack callBack, bool stopDestory, int type) {
    Play(talkItem, y, gift, id, std::move(callBack), stopDestory, type);
}

void StreetNpcChatControl::ShowNpcChat(const std::string& message, const std::string& icon, const std::string& name,
                                       int part, Global::CallBack callBack, bool stopDestory) {
    // The spelled-out vector types pick the list overload rather than a Json one. One value in
    // each gives four lists of equal length, so a single line at height 420, with the message
    // looked up as a text id first.
    PlayNpcChat(std::vector<std::string>{icon}, std::vector<int>{part}, std::vector<std::string>{name},
                std::vector<std::string>{LanguageUtil::get(message)}, 420, "0", "", std::move(callBack), stopDestory, 0);
}
