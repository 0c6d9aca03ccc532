/*
 * Reads conversations out of dialogue tables and prepares them for the chat boxes. FindRow yields
 * a row, FromRow splits it into four columns, and FromColumns parses those into the parallel lists
 * of a ChatLines. Finish comes last: it checks the lists against the number of lines, then looks
 * up texts and fills in borrowed speakers. Bad data is logged and reported as an empty optional or
 * false. TypeStep stands apart and serves the display of a line that is already finished.
 */
#include "shell/chat/ChatLines.h"

#include "engine/core/Utf8.h"

#include <charconv>

#include "shell/cache/LanguageUtil.h"
#include "shell/core/Global.h"
#include "shell/log/tLog.h"

namespace {
std::string Text(const ChatRows::Json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

void DataError(const std::string& where, const std::string& what) { tLog::LogError("对话数据错误 " + where + ": " + what, ""); }

// Accepts an integer or a text made up wholly of one, so 2 and "2" both give 2, while 2.0, "2a", "
// 2" and "" give none.
std::optional<int> ParsePart(const ChatRows::Json& v) {
    if (v.is_number_integer()) {
        long long n = v.get<long long>();
        if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
        return static_cast<int>(n);
    }
    if (!v.is_string()) return std::nullopt;
    const std::string& s = v.get_ref<const std::string&>();
    int n = 0;
    // from_chars stops quietly at the first character it can't use, so the end pointer must also
    // be compared; "2a" would otherwise pass as 2. A number too large for int comes back as an
    // error code.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return n;
}

}  // namespace

std::string ChatText::NewLines(std::string s) {
    for (char& c : s)
        if (c == '@') c = '\n';
    return s;
}

// Shows before it counts, so "abc" started at 0 shows "", "a", "ab" and "abc", and the fourth call
// returns true. Counting code points keeps a multi-byte character from being cut in half.
bool ChatText::TypeStep(const std::string& line, int& shown, const std::function<void(const std::string&)>& show) {
    show(eng::Utf8::Substr(line, 0, static_cast<size_t>(shown)));
    if (shown >= static_cast<int>(eng::Utf8::Count(line))) return true;
    ++shown;
    return false;
}

std::optional<ChatRows::Json> ChatRows::FindRow(const std::string& chatid, const std::vector<std::string>& tables) {
    std::string asked;
    for (const std::string& t : tables) {
        if (auto row = JsonDataManager::getDataById(t, chatid)) return *row;
        asked += (asked.empty() ? "" : ", ") + t;
    }
    tLog::LogError("对话 " + chatid + " 不在表 " + asked + " 中", "");
    return std::nullopt;
}

std::optional<ChatLines> ChatRows::FromColumns(const Json& icon, const Json& part, const Json& name, const Json& messgae,
                                               const std::string& where) {
    const std::pair<const Json*, const char*> cols[] = {{&icon, "icon"}, {&part, "part"}, {&name, "name"}, {&messgae, "message"}};
    // DataError returns nothing, so the comma runs the log first and then makes nullopt the
    // returned value. The same form recurs below with false.
    for (auto& [c, n] : cols)
        if (!c->is_array()) return DataError(where, std::string("column \"") + n + "\" is not a list"), std::nullopt;
    ChatLines l;
    for (const Json& m : messgae) l.messageList.push_back(ChatText::NewLines(LanguageUtil::get(Text(m))));
    for (size_t i = 0; i < part.size(); ++i) {
        auto p = ParsePart(part[i]);
        if (!p) return DataError(where, "part " + std::to_string(i + 1) + " is not a whole number"), std::nullopt;
        l.partList.push_back(*p);
    }
    for (const Json& n : name) l.nameList.push_back(LanguageUtil::get(Text(n)));
    for (const Json& i : icon) l.iconList.push_back(Text(i));
    return l;
}

std::optional<ChatLines> ChatRows::FromColumns(const Json& icon, const Json& part, const Json& name,
                                               const std::vector<std::string>& messgae, const std::string& where) {
    // Wrapped as a JSON array, the ready texts take the same path as table columns, so both forms
    // share one set of checks.
    Json m = Json::array();
    for (const std::string& s : messgae) m.push_back(s);
    return FromColumns(icon, part, name, m, where);
}

std::optional<ChatLines> ChatRows::FromRow(const Json& row, const std::string& where) {
    if (!row.is_object()) return DataError(where, "the row is not an object"), std::nullopt;
    for (const char* c : {"icon", "part", "name", "message"})
        if (!row.contains(c)) return DataError(where, std::string("no column \"") + c + "\""), std::nullopt;
    return FromColumns(row["icon"], row["part"], row["name"], row["message"], where);
}

bool ChatRows::Finish(ChatLines& l, int maxSlot, const std::string& where) {
    const size_t n = l.messageList.size();
    if (n == 0) return DataError(where, "no lines"), false;
    // Must come before the slot loop, which indexes partList up to n without a check of its own.
    if (l.nameList.size() < n || l.iconList.size() < n || l.partList.size() < n)
        return DataError(where, "fewer names, portraits or slots than lines"), false;
    for (size_t i = 0; i < n; ++i)
        if (l.partList[i] < 1 || l.partList[i] > maxSlot)
            return DataError(where, "slot " + std::to_string(l.partList[i]) + " of line " + std::to_string(i + 1) +
                                        " is outside 1-" + std::to_string(maxSlot)),
                   false;
    // Changes start only after all the checks have passed, so a false return leaves the lists as
    // they came in.
    for (std::string& m : l.messageList) m = ChatText::NewLines(LanguageUtil::get(m));
    l.nameList.resize(n);
    for (std::string& name : l.nameList) {
        name = LanguageUtil::get(name);
        // The speaker is set as a text id (the run NPC's "Tid_1166") or as a finished name.
        if (name == "9000") name = LanguageUtil::get(Global::PortBuildPeople[1]);
    }
    for (std::string& icon : l.iconList)
        if (icon == "9999") icon = Global::PortBuildPeople[0];
    return true;
}
