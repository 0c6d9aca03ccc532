/*
 * Turns a conversation from a "GirlStory" row, a row already in hand, four columns or four plain
 * lists into ChatLines, and appends the finished record to Grid::role->streetNpcChatList. The
 * InitNpcChatData overloads differ only in where the lines come from and what label names them;
 * each ends in Queue, which does the one push. A false result means that nothing was queued.
 * ReplaceParams works later, on the messages of a record that already exists.
 */
#include "shell/chat/StreetNpcChatData.h"

#include "shell/chat/ChatLines.h"
#include "shell/core/Grid.h"
#include "shell/dialogue/Role.h"
#include "shell/util/StringUtil.h"

namespace {
// Lines are checked before the callback is moved or the list touched, so refused input leaves the
// queue as it was and the callback is not run here.
bool Queue(std::optional<ChatLines> lines, const std::string& where, int y, const std::string& gift,
           const std::string& id, Global::CallBack callBack, bool stopDestory, int type, bool isSchedule) {
    // The none test has to come first: Finish takes the dereferenced lines.
    if (!lines || !ChatRows::Finish(*lines, 3, where)) return false;
    auto d = MakeChatRecord<StreetNpcChatData>(std::move(*lines), y, gift, id, std::move(callBack), stopDestory, type);
    // Not among MakeChatRecord's arguments, so it is set here, before the record is moved into the
    // list.
    d.isSchedule = isSchedule;
    Grid::role->streetNpcChatList.push_back(std::move(d));
    return true;
}

}  // namespace

bool StreetNpcChatData::InitNpcChatData(const std::string& chatid, int y, const std::string& gift, const std::string& id,
                                        Global::CallBack callBack, bool stopDestory, int type, bool isSchedule) {
    auto row = ChatRows::FindRow(chatid, {"GirlStory"});
    if (!row) return false;
    return Queue(ChatRows::FromRow(*row, "street chat " + chatid), "street chat " + chatid, y, gift, id,
                 std::move(callBack), stopDestory, type, isSchedule);
}

bool StreetNpcChatData::InitNpcChatData(const Json& talkItem, int y, const std::string& gift, const std::string& id,
                                        Global::CallBack callBack, bool stopDestory, int type) {
    // A row passed in directly has no schedule switch; its record is always queued with isSchedule
    // false.
    return Queue(ChatRows::FromRow(talkItem, "street chat row"), "street chat row", y, gift, id, std::move(callBack),
                 stopDestory, type, false);
}

bool StreetNpcChatData::InitNpcChatData(const Json& icon, const Json& part, const Json& name, const Json& messgae, int y,
                                        const std::string& gift, const std::string& id, Global::CallBack callBack,
                                        bool stopDestory, int type, bool isSchedule) {
    return Queue(ChatRows::FromColumns(icon, part, name, messgae, "street chat columns"), "street chat columns", y,
                 gift, id, std::move(callBack), stopDestory, type, isSchedule);
}

bool StreetNpcChatData::InitNpcChatData(const Json& icon, const Json& part, const Json& name,
                                        const std::vector<std::string>& messgae, int y, const std::string& gift,
                                        const std::string& id, Global::CallBack callBack, bool stopDestory, int type,
                                        bool isSchedule) {
    return Queue(ChatRows::FromColumns(icon, part, name, messgae, "street chat columns"), "street chat columns", y,
                 gift, id, std::move(callBack), stopDestory, type, isSchedule);
}

bool StreetNpcChatData::InitNpcChatData(const std::vector<std::string>& icon, const std::vector<int>& part,
                                        const std::vector<std::string>& name, const std::vector<std::string>& messgae,
                                        int y, const std::string& gift, const std::string& id,
                                        Global::CallBack callBack, bool stopDestory, int type, bool isSchedule) {
    // The lists are wrapped directly, so the none case cannot arise here and only Finish can turn
    // them down.
    return Queue(ChatLines{icon, part, name, messgae}, "street chat lists", y, gift, id, std::move(callBack),
                 stopDestory, type, isSchedule);
}

void StreetNpcChatData::ReplaceParams(const std::optional<std::string>& a, const std::optional<std::string>& b,
                                      const std::optional<std::string>& c) {
    // The passes run in order on the same line: with a = "Ann" and b none, "{a%}, {b%}" becomes
    // "Ann, {b%}". Text put in for a is scanned again for "{b%}" and "{c%}" when those are given.
    for (std::string& line : messageList) {
        StringUtil::ReplaceAll(line, "{a%}", a.value_or(""));
        if (b) StringUtil::ReplaceAll(line, "{b%}", *b);
        if (c) StringUtil::ReplaceAll(line, "{c%}", *c);
    }
}
