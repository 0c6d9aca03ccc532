// References and dates of the regional wars, their outcomes, history and sea events, and the
// chance lists of the floating finds.
#include <map>
#include <optional>
#include <string>

#include "data/rows/check/RefChecks.h"

namespace rows {
namespace {

// Real month lengths; the calendar has no leap years.
bool ValidDay(int32_t month, int32_t day) {
    static const int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested first because it guards the lookup: month 0 or 13 stops the expression
    // before kDays is indexed. "2-29" is refused, as 29 is above 28.
    return month >= 1 && month <= 12 && day >= 1 && day <= kDays[month - 1];
}

// The year stays 0 when the text was read without one.
struct Date {
    int32_t year = 0, month = 0, day = 0;
};
// "M-D" (withYear false) or "Y-M-D", decimal without leading zeros as the calendar writes dates.
std::optional<Date> ReadDate(const std::string& text, bool withYear) {
    auto parts = Split(text, '-');
    if (parts.size() != (withYear ? 3u : 2u)) return std::nullopt;
    std::vector<int32_t> n;
    for (auto& p : parts) {
        // The war and history checks find shared dates by comparing text, so a day may have only
        // one spelling; with "05-01" allowed beside "5-1", a clash would go unseen. A single "0"
        // gets through here, but as a month or day it fails in ValidDay.
        if (p.empty() || (p.size() > 1 && p[0] == '0')) return std::nullopt;
        for (char ch : p)
            if (ch < '0' || ch > '9') return std::nullopt;
        auto v = ReadInt(p);
        if (!v) return std::nullopt;
        n.push_back(*v);
    }
    Date d;
    // Walks the parts in order: year, month, day are 0, 1, 2 with a year, and month, day are 0, 1
    // without. The count test at the top keeps these indices in range.
    size_t i = 0;
    if (withYear) d.year = n[i++];
    d.month = n[i++];
    d.day = n[i];
    if (!ValidDay(d.month, d.day)) return std::nullopt;
    return d;
}

// Wars, their outcomes and history share this helper, so their chat cells are held to the same
// table and the same special value "0".
void Chat(RefChecks& r, const std::string& table, const std::string& key, const Json& row, const char* column) {
    r.RefCell(table, key, row, column, "elsetalk", {"0"});
}

void CheckWars(RefChecks& r) {
    std::map<std::string, std::string> dates;  // date text -> the war that starts on it
    r.Each("battleevent", [&](const std::string& key, const Json& row) {
        const std::string t = "battleevent";
        r.RefCell(t, key, row, "storybattle", "hfleet");
        r.RefCell(t, key, row, "over1", "eventfinish");
        r.RefCell(t, key, row, "over2", "eventfinish");
        for (const char* c : {"chat1id", "chat2id", "battlechat1", "battlechat2"}) Chat(r, t, key, row, c);
        // A missing cell is passed over here, while an empty one gets its own message instead of a
        // failed lookup of an empty id.
        if (auto area = RefChecks::Cell(row, "area")) {
            if (area->empty())
                r.Err(t, key, "area", "is empty: a war needs a section to break out in");
            else
                for (auto& section : SplitComma(*area)) r.Ref(t, key, "area", section, "map");
        }
        // The clash check needs all three cells, so a row lacking one leaves here without a
        // message from this function.
        auto date = RefChecks::Cell(row, "date");
        auto start = RefChecks::Cell(row, "start");
        auto finish = RefChecks::Cell(row, "finish");
        if (!date || !start || !finish) return;
        auto d = ReadDate(*date, false);
        if (!d) r.Err(t, key, "date", "\"" + CutCell(*date) + "\" is no day of the year (month-day)");
        // Both years are parsed before either is judged, so one run reports a bad date, a bad
        // first year and a bad last year together. The return comes after that, before the values
        // are dereferenced.
        auto s = ReadInt(*start), e = ReadInt(*finish);
        if (!s) r.Int(t, key, "start", *start, "the year");
        if (!e) r.Int(t, key, "finish", *finish, "the year");
        if (!d || !s || !e) return;
        if (*s > *e) {
            r.Err(t, key, "finish", "\"" + CutCell(*finish) + "\" is before the first year \"" + CutCell(*start) + "\"");
            return;
        }
        // The years the calendar can start the war in: every second year from the first.
        for (int32_t y = *s; y <= *e; y += 2) {
            // With start 1500, finish 1505 and date "5-1" this gives 1500-5-1, 1502-5-1 and
            // 1504-5-1. A row with the same date from 1501 on never meets these, as its years are
            // odd; one starting in 1504 does.
            std::string text = std::to_string(y) + "-" + *date;
            // emplace leaves the first row's entry in place, so each later row that clashes is
            // reported against that first one.
            auto [it, fresh] = dates.emplace(text, key);
            if (!fresh) r.Err(t, key, "date", "\"" + text + "\" is also a start date of row \"" + it->second + "\"");
        }
    });
    r.Each("eventfinish", [&](const std::string& key, const Json& row) {
        Chat(r, "eventfinish", key, row, "chat1id");
        Chat(r, "eventfinish", key, row, "chat2id");
        // A missing gift and "0" both end the check of the row here; anything else is read as
        // entries joined by ";".
        auto gift = RefChecks::Cell(row, "gift");
        if (!gift || *gift == "0") return;
        const std::vector<std::string> entries = Split(*gift, ';');
        for (auto& entry : entries) {
            auto f = SplitComma(entry);
            if (f.size() >= 2) r.Item("eventfinish", key, "gift", f[0]);  // the reader reports short entries
        }
        // The reward panel has three slots; a fourth would be paid unseen.
        if (entries.size() > 3)
            r.Err("eventfinish", key, "gift", "names " + std::to_string(entries.size()) + " rewards; the panel shows three");
    });
}

void CheckHistory(RefChecks& r) {
    // Keyed by the cell's own text, which already holds the year, so it needs no expanding as the
    // war dates do.
    std::map<std::string, std::string> dates;
    r.Each("history", [&](const std::string& key, const Json& row) {
        Chat(r, "history", key, row, "chat1id");
        Chat(r, "history", key, row, "chat2id");
        auto date = RefChecks::Cell(row, "date");
        if (!date) return;
        // The return keeps unreadable text out of the map, so two rows with the same bad date get
        // a format error each and no clash error.
        if (!ReadDate(*date, true)) {
            r.Err("history", key, "date", "\"" + CutCell(*date) + "\" is no date (year-month-day)");
            return;
        }
        auto [it, fresh] = dates.emplace(*date, key);
        if (!fresh) r.Err("history", key, "date", "\"" + CutCell(*date) + "\" is also the date of row \"" + it->second + "\"");
    });
}

void CheckSeaEvents(RefChecks& r) {
    // 64-bit sums, so that adding up many 32-bit chances does not overflow before the comparison
    // with 10000.
    std::map<std::string, int64_t> chances;  // sea area -> the chances of its events added up
    r.Each("sailevent", [&](const std::string& key, const Json& row) {
        const std::string t = "sailevent";
        // Filled from the area cell first, because the chance then counts in full for each area:
        // areas "1,2" with chance 3000 add 3000 to both sums.
        std::vector<std::string> areas;
        if (auto area = RefChecks::Cell(row, "area"))
            for (auto& a : SplitComma(*area)) {
                r.Ref(t, key, "area", a, "areaconfig");
                areas.push_back(a);
            }
        if (auto chance = RefChecks::Cell(row, "chance"))
            if (auto n = ReadInt(*chance))
                for (auto& a : areas) chances[a] += *n;
        if (auto effect = RefChecks::Cell(row, "effect"))
            for (auto& entry : Split(*effect, ';')) {
                auto f = SplitComma(entry);
                // Only the form is checked: two parts, a type that is not empty and a number. The
                // type itself is not looked up.
                if (f.size() != 2 || f[0].empty() || !ReadFloat(f[1]))
                    r.Err(t, key, "effect", "entry \"" + CutCell(entry) + "\" is not type,number");
            }
    });
    // Runs after the whole table has been added up. 6000 and 4000 in one area pass, 6000 and 4001
    // are reported. The row is left empty in the error because the sum belongs to no single event.
    for (auto& [area, sum] : chances)
        if (sum > 10000)
            r.Err("sailevent", "", "chance",
                  "the events of sea area \"" + CutCell(area) + "\" add up to " + std::to_string(sum) + ", more than 10000");
}

// The floating finds' chance lists of each section: "item,count,chance" entries joined by ";",
// known items, chances out of 10000, and no item twice (a repeat would add up unseen).
void CheckFindLoot(RefChecks& r) {
    r.Each("proloot", [&](const std::string& key, const Json& row) {
        for (const char* column : {"mapc", "mapb"}) {
            auto text = RefChecks::Cell(row, column);
            if (!text) {
                r.Err("proloot", key, column, "missing: the section's floating finds roll from it");
                continue;
            }
            // An empty list is accepted, unlike a missing column.
            if (text->empty()) continue;
            // Starts afresh for each column, so an item may stand in both mapc and mapb.
            std::map<std::string, int> seen;
            for (auto& entry : Split(*text, ';')) {
                auto f = SplitComma(entry);
                // The size test comes before f[1] and f[2] are touched. An entry with another
                // number of parts leaves both values unset and ends in the format error below.
                auto count = f.size() == 3 ? ReadInt(f[1]) : std::nullopt;
                auto chance = f.size() == 3 ? ReadInt(f[2]) : std::nullopt;
                if (!count || !chance || f[0].empty()) {
                    r.Err("proloot", key, column, "entry \"" + CutCell(entry) + "\" is not item,count,chance");
                    continue;
                }
                r.Item("proloot", key, column, f[0]);
                if (*chance < 0 || *chance > 10000)
                    r.Err("proloot", key, column, "chance \"" + f[2] + "\" is not from 0 to 10000");
                // Comparing with exactly 2 gives one line per item: in "5,1,200;5,1,300;5,2,100"
                // the counter goes 1, 2, 3 and only the second entry reports.
                if (++seen[f[0]] == 2) r.Err("proloot", key, column, "names item \"" + f[0] + "\" twice");
            }
        }
    });
}

// Registers the four checks when the program's static objects are built. They share no state
// beyond r; their maps of dates and chances are local and start empty in each run.
const RegisterReferenceCheck kEventChecks([](CheckContext& c) {
    RefChecks r(c);
    CheckWars(r);
    CheckHistory(r);
    CheckSeaEvents(r);
    CheckFindLoot(r);
});

}  // namespace
}  // namespace rows
