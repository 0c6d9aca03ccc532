/*
 * Builds the yearly task from a row of the table, counts it down day by day, moves its progress on
 * game events and settles it. The task lives in the user's task book as a shared pointer; the
 * constructor draws its target and then lets Init fill in what comes straight from the row, and
 * after a load Init alone restores those parts. Failure and success both wait for a queued line of
 * talk, so their callbacks hold the task they were made for and compare it with the one in the
 * book. If the line cannot be queued, the outcome is applied at once.
 */
#include "story/AnnualTask.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/util/StringUtil.h"
#include "story/StoryHudHooks.h"
#include "story/TaskBag.h"
#include "story/tasks/ElseTalk.h"
#include "world/GoodStuct.h"
#include "world/PortUtil.h"
#include "world/nation/Titles.h"

namespace {

constexpr const char* kTable = "assesstask";

// A number comes back as its JSON text, so a cell reads the same whether the table writes 3 or
// "3". A missing key and a value of another kind both give an empty string.
std::string Cell(const AnnualTask::Row& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end()) return "";
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return it->dump();
    return "";
}

// The whole text must be digits: an empty text, "-1", "12x" and 4294967296 all give none.
std::optional<uint32_t> ReadU32(const std::string& s) {
    uint32_t n = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return n;
}

// One element of a comma list, drawn uniformly.
std::string Draw(const std::string& list) {
    std::vector<std::string> f = rows::SplitComma(list);
    if (f.empty()) return "";
    return f[static_cast<size_t>(PortUtil::GetRandIndex(static_cast<int>(f.size())))];
}

std::string GoodsName(const std::string& id) {
    JsonDataManager::Table goods = JsonDataManager::getData("goods");
    if (goods && goods->is_object())
        if (auto it = goods->find(id); it != goods->end() && it->is_object()) return LanguageUtil::get(Cell(*it, "good"));
    // Without a usable goods row the id itself stands in, so the description still names
    // something.
    return id;
}

CountryType OwnNation() { return Grid::userData ? Grid::userData->rank.countryType : CountryType::Country_None; }

}  // namespace

std::optional<CountryType> AnnualTask::ReadCountry(const std::string& text) {
    static const std::pair<const char*, CountryType> kNames[] = {
        {"Country_Ice", CountryType::Country_Ice},         {"Country_Peace", CountryType::Country_Peace},
        {"Country_God", CountryType::Country_God},         {"Country_Free", CountryType::Country_Free},
        {"Country_PengLai", CountryType::Country_PengLai}, {"Country_NewCountry", CountryType::Country_NewCountry},
    };
    // Numbers are compared as text, so "01" does not match 1. Country_None is not in the list and
    // so never reads as a nation.
    for (const auto& [name, c] : kNames)
        if (text == name || text == std::to_string(static_cast<int32_t>(c))) return c;
    return std::nullopt;
}

AnnualTask::AnnualTask(const Row& row) {
    id = Cell(row, "id");
    timeLeft = 360;
    // The number, the goods and the nation must be settled before Init runs at the end, because
    // Init writes them into the description.
    const std::string drawn = Draw(Cell(row, "num"));
    if (std::optional<uint32_t> n = ReadU32(drawn)) num = *n;
    else tLog::LogError("AnnualTask " + id + ": num \"" + drawn + "\" is no unsigned 32-bit number", "");
    goods = Draw(Cell(row, "goods"));
    if (id == "assesstask_5") conquerPort = true;
    if (id == "assesstask_3") country = OwnNation();
    if (id == "assesstask_4" || id == "assesstask_6") {
        // For these two ids the "goods" cell lists nations. The drawn entry moves to `country` and
        // `goods` is emptied, so that no goods event can match it later.
        if (std::optional<CountryType> c = ReadCountry(goods)) country = *c;
        else {
            tLog::LogError("AnnualTask " + id + ": goods \"" + goods + "\" names no nation", "");
            // A target of 0 marks the task as unusable: Completed() can never be true and
            // CreateNew throws the task away.
            num = 0;
        }
        goods.clear();
    }
    accepted = false;
    progress = 0;
    if (!Init(&row)) num = 0;
}

bool AnnualTask::Init(const Row* row) {
    if (!row) {
        tLog::LogError("AnnualTask " + id + ": no assesstask row; the yearly task is dropped", "");
        return false;
    }
    rank = Cell(*row, "rank");
    type = Cell(*row, "type");
    info = LanguageUtil::get(Cell(*row, "info"));
    StringUtil::ReplaceAll(info, "@", "\n");
    desc = LanguageUtil::get(Cell(*row, "desc"));
    // "{a%}" becomes the short form of the target, so 15500 shows as "15K". What "{b%}" becomes
    // depends on the id: the goods name for the first task, the nation for those below that have
    // one.
    StringUtil::ReplaceAll(desc, "{a%}", StringUtil::ShortNumText(num));
    const std::string nation = Rank::GetCountryName(country);
    if (id == "assesstask_1") StringUtil::ReplaceAll(desc, "{b%}", GoodsName(goods));
    else if (id == "assesstask_2") {
        // The fleet type is compared with `sub` when CheckAnnualTask hears of a won battle; a task
        // that leaves it empty gains nothing from battles.
        fleetType = "1";
        StringUtil::ReplaceAll(desc, "{b%}", nation);
    } else if (id == "assesstask_3") StringUtil::ReplaceAll(desc, "{b%}", nation);
    else if (id == "assesstask_4") {
        fleetType = "2";
        StringUtil::ReplaceAll(desc, "{b%}", nation);
    } else if (id == "assesstask_6") {
        fleetType = "3";
        StringUtil::ReplaceAll(desc, "{b%}", nation);
    }
    result = rows::ReadInt(Cell(*row, "result")).value_or(0);
    return true;
}

bool AnnualTask::Init() {
    std::optional<int32_t> r = rows::ReadInt(rank);
    const Row* row = r ? GetData(*r) : nullptr;
    // GetData goes by rank alone, so its first match may belong to a different task; such a row
    // would give this one foreign texts and a foreign result.
    if (row && Cell(*row, "id") != id) row = nullptr;  // the row of this task, no other
    return Init(row);
}

// The pointer leads into the table's own data and is no copy, so use it at once, as the callers
// here do.
const AnnualTask::Row* AnnualTask::GetData(int32_t rankName) {
    JsonDataManager::Table table = JsonDataManager::getData(kTable);
    if (!table || !table->is_object()) return nullptr;
    const std::string wanted = std::to_string(rankName);
    for (const auto& [key, row] : table->items())
        if (row.is_object() && Cell(row, "rank") == wanted) return &row;
    return nullptr;
}

std::shared_ptr<AnnualTask> AnnualTask::CreateNew() {
    if (!Grid::userData) return nullptr;
    const NobilityRank rank = Grid::userData->rank.nobility;
    // These two ranks are left out before the table is asked, so a row for them would have no
    // effect.
    if (rank == NobilityRank::Earl || rank == NobilityRank::Viscount) return nullptr;
    const Row* row = GetData(Titles::NameNumber(rank));
    if (!row) return nullptr;
    auto task = std::make_shared<AnnualTask>(*row);
    if (task->num == 0) return nullptr;  // the reader has said why
    return task;
}

void AnnualTask::CheckProgress() {
    if (checkProgress) return checkProgress();
    if (!Grid::userData) return;
    UserData& user = *Grid::userData;
    std::shared_ptr<AnnualTask> held = user.task.annualTask;
    const int64_t month = user.timer.month, day = user.timer.day;
    // The countdown runs before the test, so a task with one day left fails today, not tomorrow.
    if (held) held->timeLeft = std::max(held->timeLeft - 1, 0);
    if (held && ((month == 1 && day == 7) || held->timeLeft == 0)) {
        const int32_t result = held->result;
        auto failed = [held, result] {
            if (Grid::userData) Grid::userData->rank.ChangeContribution(-result);
            TimePause::Reduce();
            // The line may have waited while the book received another task; only the one that
            // failed is removed.
            if (Grid::userData && Grid::userData->task.annualTask == held) Grid::userData->task.annualTask.reset();
            // Runs the day's check again now that the failed task is gone. If the days ran out on
            // 12 January, the first pass ends at the failure and this second one reaches the
            // handing out of a new task.
            CheckProgress();
        };
        if (!story::QueueElseTalk("jtalk_1", 400, "0", failed, false,
                                  [result](std::string& line) { StringUtil::ReplaceAll(line, "{a%}", std::to_string(result)); },
                                  "AnnualTask::CheckProgress " + held->id)) {
            // No line was queued, so the same penalty and removal happen here, without giving back
            // a pause level.
            user.rank.ChangeContribution(-result);
            user.task.annualTask.reset();
            CheckProgress();
        }
        return;
    }
    if (month == 1 && day == 12 && StoryHudHooks::showAnnualTask) StoryHudHooks::showAnnualTask();
}

// ---- the hook's yearly half ----

void TaskBag::CheckAnnualTask(const std::string& event, const std::string& place, const std::string& sub,
                              const std::function<void()>& callback, CountryType nation) {
    // An installed entry replaces the whole check. Otherwise an event may first add progress, and
    // event "2" may then settle a completed task.
    if (checkAnnualTask) return checkAnnualTask(event, place, sub, callback, nation);
    if (!Grid::userData) return;
    UserData& user = *Grid::userData;
    std::shared_ptr<AnnualTask> t = user.task.annualTask;
    if (!t) return;
    // This task measures money held, so its progress is copied afresh at each event and can fall
    // again when the player spends.
    if (t->id == "assesstask_3") t->progress = user.money;
    if (!t->Completed()) {
        if (event == "3") {
            tLog::Log("AnnualTask: a won battle against enemy type " + sub + ", nation " +
                          std::to_string(static_cast<int32_t>(nation)), "", 1);
            // Type "1" counts whatever the nation; the other types also need the task's nation.
            // With type "2" and Country_Ice, beating a type "2" fleet of Country_Peace adds
            // nothing.
            if (!t->fleetType.empty() && sub == t->fleetType && (sub == "1" || nation == t->country)) ++t->progress;
        } else if (event == "11") {
            if (!t->goods.empty() && place == t->goods) {
                int64_t n = 0;
                auto [p, ec] = std::from_chars(sub.data(), sub.data() + sub.size(), n);
                // The count is added only when the whole of `sub` is a number; "12x" adds nothing,
                // not 12.
                if (ec == std::errc() && p == sub.data() + sub.size()) t->progress += n;
            }
        } else if (event == "conquerPort") {
            if (t->conquerPort) ++t->progress;
        }
    }
    if (event != "2" || !(sub == "8" || sub == "7" || sub == "11") || !t->Completed()) return;
    if (!PortUtil::IsPortOccupy(place, user.rank.countryType)) return;
    const std::string rankName = LanguageUtil::get(user.rank.GetNobilityRankName());
    // Settles the task it was said for, once, and only while that task is still held.
    auto settle = [t] {
        // The pause level goes back before the test below, so it is returned even when the task is
        // no longer held.
        TimePause::Reduce();
        if (!Grid::userData || Grid::userData->task.annualTask != t) return;
        UserData& u = *Grid::userData;
        // `t` keeps the task alive after the book lets go of it, so its fields can still be read
        // below.
        u.task.annualTask.reset();
        u.rank.ChangeContribution(t->result);
        if (t->id == "assesstask_3") u.ChangeMoney(-t->num);
        if (t->id == "assesstask_1") {
            GoodStuct handed;
            handed.id = t->goods;
            // The target can be as large as an unsigned 32-bit number while the goods count is
            // signed: 3000000000 is cut to 2147483647 and does not turn negative.
            handed.num = static_cast<int32_t>(std::min<int64_t>(t->num, std::numeric_limits<int32_t>::max()));
            u.team.SeilGoods(handed);
        }
    };
    if (!story::QueueElseTalk("jtalk_2", 400, "0", settle, false,
                              [rankName](std::string& line) { StringUtil::ReplaceAll(line, "{a%}", rankName); },
                              "TaskBag::CheckAnnualTask " + t->id)) {
        TimePause::Add();  // the settlement gives back the level the line would have taken
        settle();
    }
}
