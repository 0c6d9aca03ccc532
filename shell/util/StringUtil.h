#pragma once
// Item lists as the tables write them: entries joined by ";", each "itemId,num" or
// "itemId,num,ratio". Entries with fewer than two fields (an empty entry, a lone "0") are skipped.
// A broken list (a count that is not a decimal 32-bit integer, more than three fields, an empty
// id, a repeated id for StringToDic) is a data error: an error line naming the text, and no
// result, so the caller abandons what it was doing. An empty text is a valid, empty list.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class StringUtil {
public:
    StringUtil() = delete;

    struct ItemEntry {
        std::string itemId;
        int num = 0;
        int ratio = 0;  // 0 when the entry has no third field
        bool operator==(const ItemEntry&) const = default;
    };
    // Item id -> count in the order of the list; each id once. Lists are a few entries long, so
    // a plain sequence serves lookups as well as it keeps the order the panels show.
    using ItemDic = std::vector<std::pair<std::string, int>>;

    static std::optional<std::vector<ItemEntry>> StringToItems(const std::string& itemStr);
    static std::optional<ItemDic> StringToDic(const std::string& itemStr);
    // "itemId,num" per entry joined by ";" (the ratio is not written).
    static std::string ItemsToString(const std::vector<ItemEntry>& items);
    // Replaces every `from` in `s` by `to`, left to right, never inside what was put in.
    static void ReplaceAll(std::string& s, const std::string& from, const std::string& to);
    // The head bar's short number: below 2000 as it is, below 20000 whole thousands and "K",
    // otherwise whole ten-thousands and "W" (15500 is "15K", 120000 is "12W").
    static std::string ShortNumText(int64_t num);
};
