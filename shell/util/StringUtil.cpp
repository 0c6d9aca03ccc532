/*
 * Turns item-list text into entries and back, and holds two small helpers for replacing text and
 * shortening numbers. StringToItems and StringToDic both go through Parse, which cuts the text at
 * ";" and then at ",", and logs the first fault it meets under the caller's name. An empty
 * optional therefore means a broken list that is already logged, while an empty vector means a
 * list without entries.
 */
#include "shell/util/StringUtil.h"

#include <charconv>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "shell/util/UtilReport.h"

namespace {

using util_report::Quoted;
void ReportError(const std::string& line) { util_report::Error(line); }

// Keeps empty parts: "a,1;" gives "a,1" and "", and an empty text gives one empty part, so the
// result never has zero parts.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// A whole decimal 32-bit integer: no spaces, no "+", nothing after it. Empty string when fine,
// else why not.
std::string ReadInt(const std::string& s, int& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (ec == std::errc::result_out_of_range) return Quoted(s) + " is out of range";
    // from_chars stops at the first foreign character, so "12x" parses as 12 and only the
    // end-pointer test refuses it.
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size()) return Quoted(s) + " is not a decimal integer";
    return {};
}

std::optional<std::vector<StringUtil::ItemEntry>> Parse(const std::string& itemStr, const char* caller) {
    std::vector<StringUtil::ItemEntry> items;
    if (itemStr.empty()) return items;
    auto fail = [&](const std::string& why) {
        ReportError(std::string("StringUtil::") + caller + ": bad item list " + Quoted(itemStr) + ": " + why);
        return std::nullopt;
    };
    for (const std::string& entry : Split(itemStr, ';')) {
        std::vector<std::string> fields = Split(entry, ',');
        // This skip comes before the id test, so a lone "0" passes silently while ",5" fails for
        // want of an id. "a,3;0;b,2,50" gives two items: a with count 3 and ratio 0, b with count
        // 2 and ratio 50.
        if (fields.size() < 2) continue;
        if (fields.size() > 3) return fail("entry " + Quoted(entry) + " has more than three fields");
        StringUtil::ItemEntry item;
        item.itemId = fields[0];
        if (item.itemId.empty()) return fail("entry " + Quoted(entry) + " has no item id");
        if (std::string why = ReadInt(fields[1], item.num); !why.empty()) return fail("count " + why);
        if (fields.size() == 3) {
            if (std::string why = ReadInt(fields[2], item.ratio); !why.empty()) return fail("ratio " + why);
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

std::optional<std::vector<StringUtil::ItemEntry>> StringUtil::StringToItems(const std::string& itemStr) {
    return Parse(itemStr, "StringToItems");
}

std::optional<StringUtil::ItemDic> StringUtil::StringToDic(const std::string& itemStr) {
    auto items = Parse(itemStr, "StringToDic");
    if (!items) return std::nullopt;
    ItemDic dic;
    for (const ItemEntry& item : *items) {
        // A second "a" in "a,1;a,2" refuses the whole list; the counts are not added up.
        for (const auto& entry : dic) {
            if (entry.first != item.itemId) continue;
            ReportError("StringUtil::StringToDic: bad item list " + Quoted(itemStr) + ": item id " +
                        Quoted(item.itemId) + " occurs twice");
            return std::nullopt;
        }
        dic.emplace_back(item.itemId, item.num);
    }
    return dic;
}

std::string StringUtil::ItemsToString(const std::vector<ItemEntry>& items) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ';';
        text += items[i].itemId;
        text += ',';
        text += std::to_string(items[i].num);
    }
    return text;
}

void StringUtil::ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    // An empty `from` matches at every position, so the loop below would never end.
    if (from.empty()) return;
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

std::string StringUtil::ShortNumText(int64_t num) {
    // Negative numbers also leave here and are written in full. The divisions below cut and do not
    // round: 19999 gives "19K" and 20000 gives "2W".
    if (num < 2000) return std::to_string(num);
    if (num < 20000) return std::to_string(num / 1000) + "K";
    return std::to_string(num / 10000) + "W";
}
