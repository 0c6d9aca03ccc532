#include "shell/dialogue/Role.h"

#include <algorithm>

#include "shell/chat/NpcChatUI.h"
#include "shell/log/tLog.h"

namespace {
// Takes the next record out of the queue: stable, so equal types keep their arrival order.
template <class R> R TakeNext(std::vector<R>& queue) {
    std::stable_sort(queue.begin(), queue.end(), [](const R& a, const R& b) { return a.type > b.type; });
    R first = std::move(queue.front());
    queue.erase(queue.begin());
    return first;
}
}  // namespace

void Role::PlayNpcChat() {
    if (flag || npcChatDataList.empty()) return;
    flag = true;
    if (!NpcChatUI::GetInstance()->InitNpcChat(TakeNext(npcChatDataList))) flag = false;
}

void Role::PlayStreetNpcChat() {
    if (streetFlag || streetNpcChatList.empty()) return;
    if (!streetOpener) {
        tLog::LogError("street chat box is not available; the chat waits", "");
        return;
    }
    streetFlag = true;
    if (!streetOpener(TakeNext(streetNpcChatList))) streetFlag = false;
}

void Role::PlayCardNpcChat() {
    if (cardFlag || cardNpcChatList.empty()) return;
    if (!cardOpener) {
        tLog::LogError("card chat box is not available; the chat waits", "");
        return;
    }
    cardFlag = true;
    if (!cardOpener(TakeNext(cardNpcChatList))) cardFlag = false;
}

void Role::ReSet() {
    // Swapped out first: a dropped callback's captures may queue again while they are destroyed.
    std::vector<NpcChatData> npc;
    std::vector<StreetNpcChatData> street;
    std::vector<CardNpcChatData> card;
    npc.swap(npcChatDataList);
    street.swap(streetNpcChatList);
    card.swap(cardNpcChatList);
    flag = streetFlag = cardFlag = false;
}
