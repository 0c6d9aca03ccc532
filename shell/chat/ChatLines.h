#pragma once
// The lines of one conversation before they become a record: read from a dialogue table row, from
// its four columns, or from ready lists, then looked up, checked and given their borrowed speaker.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/cache/JsonDataManager.h"
#include "shell/core/Global.h"

struct ChatLines {
    std::vector<std::string> iconList;
    std::vector<int> partList;
    std::vector<std::string> nameList;
    std::vector<std::string> messageList;
};

class ChatRows {
public:
    using Json = JsonDataManager::Json;
    ChatRows() = delete;

    // Row chatid of the first table that holds it; none, with an error line naming the id and every
    // table asked, when none does.
    static std::optional<Json> FindRow(const std::string& chatid, const std::vector<std::string>& tables);
    // The four array columns of a row; none with a data error line (naming `where`) when one is
    // missing, not an array, or a "part" entry is not a whole number (numbers and digit texts both read).
    static std::optional<ChatLines> FromColumns(const Json& icon, const Json& part, const Json& name,
                                                const Json& messgae, const std::string& where);
    static std::optional<ChatLines> FromRow(const Json& row, const std::string& where);
    // The columns form with the lines given as texts.
    static std::optional<ChatLines> FromColumns(const Json& icon, const Json& part, const Json& name,
                                                const std::vector<std::string>& messgae, const std::string& where);
    // The common last step: lines and names looked up, surplus names dropped, every slot checked against
    // 1..maxSlot, "9000" names and "9999" portraits filled from Global.PortBuildPeople. The lists are
    // the record's own copies, so the caller's lists never change. False with a data error line when a
    // list is shorter than the lines or a slot is out of range.
    static bool Finish(ChatLines& lines, int maxSlot, const std::string& where);
};

// The fields every chat record has, filled from finished lines and a builder's arguments; the record
// kinds add their own (a title, the schedule flag) after.
template <class Record>
Record MakeChatRecord(ChatLines&& lines, int y, const std::string& gift, const std::string& id,
                      Global::CallBack callBack, bool stopDestory, int type) {
    Record d;
    d.iconList = std::move(lines.iconList);
    d.partList = std::move(lines.partList);
    d.nameList = std::move(lines.nameList);
    d.messageList = std::move(lines.messageList);
    d.y = y;
    d.gift = gift;
    d.id = id;
    d.callBack = std::move(callBack);
    d.stopDestory = stopDestory;
    d.type = type;
    return d;
}

// What the three chat boxes share in showing a line.
class ChatText {
public:
    ChatText() = delete;
    // "@" marks a line break in dialogue texts.
    static std::string NewLines(std::string s);
    // One typewriter step: shows the first `shown` code points of `line`; true once the whole line is
    // out (the box then stops its repeating call), otherwise `shown` moves on by one.
    static bool TypeStep(const std::string& line, int& shown, const std::function<void(const std::string&)>& show);
};
