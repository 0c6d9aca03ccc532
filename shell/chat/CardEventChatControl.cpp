/*
 * Drives the typing of the open card chat box and feeds its queue. A timer calls the box's
 * RefreshChat until the box cancels it, and destroying the component lets the next queued chat
 * start. The static entry points all go through one helper, which queues a record and, if that
 * succeeds, asks the role to play.
 */
#include "shell/chat/CardEventChatControl.h"

#include "cards/chat/CardEventChatUI.h"
#include "shell/chat/CardNpcChatData.h"
#include "shell/core/Grid.h"
#include "shell/dialogue/Role.h"

namespace eng {
REGISTER_COMPONENT(CardEventChatControl);
}

namespace {
// Forwarding keeps each argument's type, so the matching InitNpcChatData overload is picked by the
// compiler, and it lets the callback be moved rather than copied.
template <class... A> void Play(A&&... a) {
    // A refused chat leaves the queue as it was, so playback is not prompted. Grid::role must be
    // set before a chat is queued.
    if (CardNpcChatData::InitNpcChatData(std::forward<A>(a)...)) Grid::role->PlayCardNpcChat();
}
}  // namespace

// Makes SetInterval known by name, which the string passed to InvokeRepeating relies on; a rename
// has to change both.
CardEventChatControl::CardEventChatControl() { ENG_METHOD(CardEventChatControl, SetInterval); }

// The first step comes without delay, then one every 0.05 seconds, about 20 steps a second.
void CardEventChatControl::AddInvokeRepeating() { InvokeRepeating("SetInterval", 0, 0.05f); }

void CardEventChatControl::CancelInvokeRepeating() { CancelInvoke(); }

void CardEventChatControl::SetInterval() {
    // A tick can arrive after the box has gone, so its existence is checked before the instance is
    // fetched.
    if (CardEventChatUI::HasInstance()) CardEventChatUI::GetInstance()->RefreshChat();
}

void CardEventChatControl::OnDestroy() {
    // The role may already be gone when the component is destroyed, and then there is no queue to
    // continue.
    if (!Grid::role) return;
    // Cleared before PlayCardNpcChat is called, so the role no longer sees this box's flag when it
    // is asked for the next chat.
    Grid::role->cardFlag = false;
    Grid::role->PlayCardNpcChat();
}

void CardEventChatControl::PlayNpcChat(const std::string& chatid, int y, const std::string& gift,
                                       const std::string& id, Global::CallBack callBack, bool stopDestory, int type,
                                       const std::string& title) {
    // The callback is taken by value and moved on, so it ends up owned by the queued record.
    Play(chatid, y, gift, id, std::move(callBack), stopDestory, type, title);
}

void CardEventChatControl::PlayNpcChat(const Json& talkItem, int y, const std::string& gift, const std::string& id,
                                       Global::CallBack callBack, bool stopDestory, int type,
                                       const std::string& title) {
    Play(talkItem, y, gift, id, std::move(callBack), stopDestory, type, title);
}

void CardEventChatControl::PlayNpcChat(const Json& icon, const Json& part, const Json& name,
                                       const std::vector<std::string>& messgae, int y, const std::string& gift,
                                       const std::string& id, Global::CallBack callBack, bool stopDestory, int type,
                                       const std::string& title) {
    Play(icon, part, name, messgae, y, gift, id, std::move(callBack), stopDestory, type, title);
}

void CardEventChatControl::PlayNpcChat(const Json& icon, const Json& part, const Json& name, const Json& messgae,
                                       int y, const std::string& gift, const std::string& id,
                                       Global::CallBack callBack, bool stopDestory, int type,
                                       const std::string& title) {
    Play(icon, part, name, messgae, y, gift, id, std::move(callBack), stopDestory, type, title);
}

void CardEventChatControl::PlayNpcChat(const std::vector<std::string>& icon, const std::vector<int>& part,
                                       const std::vector<std::string>& name, const std::vector<std::string>& messgae,
                                       int y, const std::string& gift, const std::string& id,
                                       Global::CallBack callBack, bool stopDestory, int type,
                                       const std::string& title) {
    Play(icon, part, name, messgae, y, gift, id, std::move(callBack), stopDestory, type, title);
}
