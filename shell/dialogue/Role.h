#pragma once
// The dialogue owner kept in Grid.role: one queue per chat box, each showing one box at a time.
// The highest `type` opens first; equal types open in the order they were queued, so scripted
// sessions replay the same way.
#include <functional>
#include <vector>

#include "shell/chat/CardNpcChatData.h"
#include "shell/chat/NpcChatData.h"
#include "shell/chat/StreetNpcChatData.h"

class Role {
public:
    std::vector<NpcChatData> npcChatDataList;
    std::vector<StreetNpcChatData> streetNpcChatList;
    std::vector<CardNpcChatData> cardNpcChatList;
    bool flag = false;
    bool streetFlag = false;
    bool cardFlag = false;

    // Open the next record of a queue unless its box is busy.
    void PlayNpcChat();
    void PlayStreetNpcChat();
    void PlayCardNpcChat();
    // Empties every dialogue queue and frees the boxes; called at each scene change. Dropped records'
    // callbacks never run.
    void ReSet();

    // The street and card boxes live outside this folder; they install their openers here. An opener
    // returns false when it could not open the box, and the queue is freed again.
    inline static std::function<bool(StreetNpcChatData)> streetOpener;
    inline static std::function<bool(CardNpcChatData)> cardOpener;
};
