/*
 * Queues one card talk and has Role play it, from its row or, failing that, as an empty talk.
 */
#include "cards/chat/CardTalk.h"

#include "shell/chat/CardNpcChatData.h"
#include "shell/chat/ChatLines.h"
#include "shell/core/Grid.h"
#include "shell/dialogue/Role.h"
#include "shell/log/tLog.h"

void CardTalk::Play(const std::string& talkId, const std::string& title, Global::CallBack after) {
    if (!Grid::role) {
        tLog::LogError("card talk " + talkId + ": no dialogue owner; nothing plays", "");
        return;
    }
    const bool found = ChatRows::FindRow(talkId, {Global::chatFileName}).has_value();
    // `after` is passed without a move, because the talk built by hand below still needs it when
    // this returns false.
    if (found && CardNpcChatData::InitNpcChatData(talkId, kHeight, "", "", after, true, 0, title)) {
        Grid::role->PlayCardNpcChat();
        return;
    }
    tLog::LogError("card talk \"" + talkId + "\" is missing from elsetalk; the chat shows its buttons at once", "");
    // Its messageList stays empty, which makes CardEventChatUI call Next as soon as it opens.
    CardNpcChatData d;
    d.y = kHeight;
    d.callBack = std::move(after);
    d.stopDestory = true;
    d.title = title;
    Grid::role->cardNpcChatList.push_back(std::move(d));
    Grid::role->PlayCardNpcChat();
}
