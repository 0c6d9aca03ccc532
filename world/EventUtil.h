#pragma once
// The calendar's index of dated world events: "Y-M-D" (no leading zeros) to a row id of table
// "history" or "battleevent", built from the two tables on first use and forgotten at a reset.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class BattleEventConf;

class EventUtil {
public:
    EventUtil() = delete;

    inline static std::map<std::string, std::string> historyDict;
    inline static std::map<std::string, std::string> battleDict;

    // Fills both maps unless they were filled since the last reset. Two rows on one date: the
    // first stays and a data error names both (the tables must give each date one event).
    static void Init();
    // Empties both maps; the next use builds them again (a reset, other tables).
    static void Forget();
    // The event of a date, or none; the index is built first when needed.
    static std::optional<std::string> HistoryOn(const std::string& date);
    static std::optional<std::string> BattleOn(const std::string& date);

    // The years a war can break out: yearStart, then every triggerInterval years up to yearEnd.
    // Empty (one error line) when a year does not read.
    static std::vector<int32_t> GetYears(const BattleEventConf& conf);
    // A section's "randomtypename" as it stands (not looked up as a text id); none (one error
    // line) when it cannot be read.
    static std::optional<std::string> GetAreaName(const std::string& area);

private:
    inline static bool built = false;
};
