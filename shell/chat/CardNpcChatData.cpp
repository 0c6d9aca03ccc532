/*
 * Turns each accepted form of a conversation into the same set of lines and appends one record to
 * the role's card chat queue. The overloads only gather lines and a label for messages; checking,
 * building and queuing happen in one shared helper. The result tells the caller whether something
 * was queued, and starting playback is left to the caller.
 */
#include "shell/chat/CardNpcChatData.h"

#include "shell/chat/ChatLines.h"
#include "shell/core/Grid.h"
#include "shell/dialogue/Role.h"

namespace {
// Takes the lines as an optional so that a failed conversion and a failed check end in the same
// way: false, with the queue untouched.
bool Queue(std::optional<ChatLines> lines, const std::string& where, int y, const std::string& gift,
           const std::string& id, Global::CallBack callBack, bool stopDestory, int type, const std::string& title) {
    // The presence test must come first, since Finish works on the dereferenced lines. On refusal
    // the callback is dropped without being run, so a caller waiting on it has to look at the
    // result.
    if (!lines || !ChatRows::Finish(*lines, 2, where)) return false;
    auto d = MakeChatRecord<CardNpcChatData>(std::move(*lines), y, gift, id, std::move(callBack), stopDestory, type);
    // The title is not among the values given to MakeChatRecord, so it is set separately, before
    // the record is moved into the queue.
    d.title = title;
    // Appended at the end, so chats stay in the order they were requested. The role is used
    // unchecked and has to exist by now.
    Grid::role->cardNpcChatList.push_back(std::move(d));
    return true;
}
}  // namespace

bool CardNpcChatData::InitNpcChatData(const std::string& chatid, int y, const std::string& gift, const std::string& id,
                                      Global::CallBack callBack, bool stopDestory, int type, const std::string& title) {
    // The two file names are given in search order, so swapping them would change which row wins
    // when both tables hold the id.
    auto row = ChatRows::FindRow(chatid, {Global::chatFileName, Global::storyChatFileName});
    // An unknown id ends here, before any lines are built or the callback is moved.
    if (!row) return false;
    // The label carries the chat id, so a message about a bad row can be traced to it.
    return Queue(ChatRows::FromRow(*row, "card chat " + chatid), "card chat " + chatid, y, gift, id,
                 std::move(callBack), stopDestory, type, title);
}

bool CardNpcChatData::InitNpcChatData(const Json& talkItem, int y, const std::string& gift, const std::string& id,
                                      Global::CallBack callBack, bool stopDestory, int type, const std::string& title) {
    // A row passed directly has no id to report, so its label is a general one.
    return Queue(ChatRows::FromRow(talkItem, "card chat row"), "card chat row", y, gift, id, std::move(callBack),
                 stopDestory, type, title);
}

bool CardNpcChatData::InitNpcChatData(const Json& icon, const Json& part, const Json& name, const Json& messgae, int y,
                                      const std::string& gift, const std::string& id, Global::CallBack callBack,
                                      bool stopDestory, int type, const std::string& title) {
    return Queue(ChatRows::FromColumns(icon, part, name, messgae, "card chat columns"), "card chat columns", y, gift,
                 id, std::move(callBack), stopDestory, type, title);
}

bool CardNpcChatData::InitNpcChatData(const Json& icon, const Json& part, const Json& name,
                                      const std::vector<std::string>& messgae, int y, const std::string& gift,
                                      const std::string& id, Global::CallBack callBack, bool stopDestory, int type,
                                      const std::string& title) {
    // The messages are already texts here, and FromColumns is given them as they are beside the
    // JSON columns.
    return Queue(ChatRows::FromColumns(icon, part, name, messgae, "card chat columns"), "card chat columns", y, gift,
                 id, std::move(callBack), stopDestory, type, title);
}

bool CardNpcChatData::InitNpcChatData(const std::vector<std::string>& icon, const std::vector<int>& part,
                                      const std::vector<std::string>& name, const std::vector<std::string>& messgae,
                                      int y, const std::string& gift, const std::string& id,
                                      Global::CallBack callBack, bool stopDestory, int type, const std::string& title) {
    // The lists fill ChatLines by position. Three of the four have the same type, so swapping them
    // would still compile and put texts in the wrong place. No conversion can fail on this path,
    // so only Finish can refuse the chat.
    return Queue(ChatLines{icon, part, name, messgae}, "card chat lists", y, gift, id, std::move(callBack),
                 stopDestory, type, title);
}
