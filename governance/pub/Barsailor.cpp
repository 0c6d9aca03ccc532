/*
 * Fills a sailor reaction from one JSON row in which the numbers too are stored as text, and
 * refuses the row at the first cell that does not read.
 */
#include "governance/pub/Barsailor.h"

#include <charconv>

#include "shell/log/tLog.h"

namespace {
bool Cell(const JsonDataManager::Json& row, const char* col, std::string& out) {
    auto it = row.find(col);
    if (it == row.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}
bool Int(const JsonDataManager::Json& row, const char* col, int& out) {
    std::string text;
    if (!Cell(row, col, text)) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character that is no digit, so "2x" parses as 2 but fails the
    // end test; empty text fails with an error code.
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

bool Barsailor::InitBarsailor(const JsonDataManager::Json& curItem) {
    // The tests run left to right and stop at the first failure, so a refused row can leave
    // earlier fields already filled.
    if (!curItem.is_object() || !Cell(curItem, "id", id) || !Cell(curItem, "sexual", sexual) ||
        !Int(curItem, "acttype", acttype) || !Int(curItem, "friendly", friendly) || !Int(curItem, "poptype", poptype) ||
        !Cell(curItem, "npctalkid", npctalkid)) {
        tLog::LogError("table \"barsailor\": row \"" + (curItem.is_object() ? curItem.value("id", std::string("?")) : "?") +
                           "\" does not read",
                       "");
        return false;
    }
    return true;
}
