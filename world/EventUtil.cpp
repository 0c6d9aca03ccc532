/*
 * Answers which history event or war falls on a date. The first lookup makes Init walk both tables
 * and file each readable row under its date, a war once for every year it can break out; later
 * lookups only search the maps until Forget empties them.
 */
#include "world/EventUtil.h"

#include "data/rows/Cells.h"
#include "data/rows/events/BattleEventConf.h"
#include "data/rows/events/HistoryConf.h"
#include "engine/scene/Engine.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/log/tLog.h"

namespace {
// Initialising this constant is what registers the hook. Without it, the maps would still hold the
// old tables' rows after a reset.
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] {
        EventUtil::Forget();
    });
    return true;
}();

// Keeps the first row of a date; the second is a data error (check-data reports it as well).
void Put(std::map<std::string, std::string>& dict, const std::string& table, const std::string& date,
         const std::string& rowId) {
    // emplace never overwrites, so the first row stays. The same row arriving twice for one date
    // is no error.
    auto [at, added] = dict.emplace(date, rowId);
    if (!added && at->second != rowId)
        rows::ReportError(rows::ErrorLine(table, rowId, "date",
                                          "\"" + date + "\" is also the date of " + at->second + "; " + at->second +
                                              " is kept"));
}
}  // namespace

void EventUtil::Init() {
    if (built) return;
    // Set before the tables are read, so one that fails to load is not tried again until Forget.
    built = true;
    if (JsonDataManager::Table history = JsonDataManager::getData(HistoryConf::kTable); history && history->is_object())
        for (const auto& [key, row] : history->items()) {
            std::optional<HistoryConf> conf = HistoryConf::ById(key);
            if (conf) Put(historyDict, HistoryConf::kTable, conf->date, conf->id);
        }
    if (JsonDataManager::Table wars = JsonDataManager::getData(BattleEventConf::kTable); wars && wars->is_object())
        for (const auto& [key, row] : wars->items()) {
            std::optional<BattleEventConf> conf = BattleEventConf::ById(key);
            if (!conf) continue;
            // Years 1500 to 1510 with interval 4 and date "3-7" give "1500-3-7", "1504-3-7" and
            // "1508-3-7".
            for (int32_t year : GetYears(*conf))
                Put(battleDict, BattleEventConf::kTable, std::to_string(year) + "-" + conf->date, conf->id);
        }
}

void EventUtil::Forget() {
    historyDict.clear();
    battleDict.clear();
    built = false;
}

// Hands back a copy of the id, which outlives a later Forget.
std::optional<std::string> EventUtil::HistoryOn(const std::string& date) {
    Init();
    auto it = historyDict.find(date);
    if (it == historyDict.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> EventUtil::BattleOn(const std::string& date) {
    Init();
    auto it = battleDict.find(date);
    if (it == battleDict.end()) return std::nullopt;
    return it->second;
}

std::vector<int32_t> EventUtil::GetYears(const BattleEventConf& conf) {
    std::optional<int32_t> s = rows::ReadInt(conf.yearStart), e = rows::ReadInt(conf.yearEnd);
    if (!s || !e) {
        tLog::LogError(rows::ErrorLine(BattleEventConf::kTable, conf.id, "start", "a year does not read; no dates"), "");
        return {};
    }
    const int64_t i = conf.triggerInterval;
    // An interval of 0 means the start year alone and avoids dividing by zero. The start year is
    // listed even when the end lies before it.
    const int64_t n = i == 0 ? 0 : (int64_t{*e} - *s) / i;
    std::vector<int32_t> years{*s};
    for (int64_t k = 1; k <= n; ++k) years.push_back(static_cast<int32_t>(*s + k * i));
    return years;
}

std::optional<std::string> EventUtil::GetAreaName(const std::string& area) {
    auto found = rows::FindRow("map", area);
    if (!found) return std::nullopt;
    rows::RowReader r("map", *found->row, area);
    std::string name;
    if (!r.Text("randomtypename", name)) return std::nullopt;
    return name;
}
