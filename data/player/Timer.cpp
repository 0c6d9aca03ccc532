/*
 * Turns frame steps into calendar days and runs what falls due when a day ends. updateFrameCounter
 * counts steps, and once the count passes frameCounterMax it settles supplies, moves the date and
 * then calls the dated steps in a fixed order. The steps share eventFlag: a starter sets it, and
 * the war and sea starters hold back once it is set. The player state is fetched from
 * Grid::userData by each step, not stored here. A faulty "gameCfg" leaves frameCounterMax at 0,
 * which stops the whole chain.
 */
#include "data/player/Timer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "data/TimePause.h"
#include "data/player/DayEndHooks.h"
#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/rows/check/DataCheck.h"
#include "engine/scene/Engine.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"
#include "shell/util/StringUtil.h"
#include "story/AnnualTask.h"
#include "story/Girl.h"
#include "story/RankTask.h"
#include "story/TaskBag.h"
#include "world/CurrentSection.h"
#include "world/EventUtil.h"
#include "world/PortUtil.h"
#include "world/events/SailEvent.h"

namespace {

const std::string kCfgTable = "gameCfg";

// A table fault is said once: the constructor runs for every save, summary and new game.
bool cfgFaultSaid = false;
// The bool exists only to run this registration during static initialisation. After an engine
// reset the flag is false again, so the next table fault is logged once more.
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] { cfgFaultSaid = false; });
    return true;
}();

// std::exchange sets the flag and hands back its old value, so the first call logs and later ones
// return silently until the reset hook runs.
void CfgFault(const std::string& line) {
    if (std::exchange(cfgFaultSaid, true)) return;
    tLog::LogError(line + "; the calendar stands still", "");
}

struct CfgValues {
    float frames = 0;
    double starved = 0;
    double thirst = 0;
};

// The calendar's values of "gameCfg" and every fault of them as an error line; the values count
// only when there is none. Shared by the constructor and check-data, so both judge the table alike.
std::vector<std::string> ReadCfg(const rows::Json& table, CfgValues& out) {
    std::vector<std::string> faults;
    // Reports its own fault and returns nullopt, so callers only skip an absent value and never
    // report it twice.
    auto cell = [&](const char* key) -> std::optional<std::string> {
        auto it = table.find(key);
        if (it == table.end()) {
            faults.push_back(rows::ErrorLine(kCfgTable, key, "", "missing"));
        } else if (!it->is_string()) {
            faults.push_back(rows::ErrorLine(kCfgTable, key, "", "the value is not a JSON string"));
        } else {
            return it->get<std::string>();
        }
        return std::nullopt;
    };
    // Both cells are read before either is tested, so one pass reports both when both are missing.
    std::optional<std::string> fpsText = cell("gameFps"), secondsText = cell("secondsPerDay");
    if (fpsText && secondsText) {
        std::optional<int32_t> fps = rows::ReadInt(*fpsText);
        std::optional<float> seconds = rows::ReadFloat(*secondsText);
        if (!fps) faults.push_back(rows::ErrorLine(kCfgTable, "gameFps", "", "\"" + rows::CutCell(*fpsText) + "\" is not an integer"));
        if (!seconds)
            faults.push_back(
                rows::ErrorLine(kCfgTable, "secondsPerDay", "", "\"" + rows::CutCell(*secondsText) + "\" is not a float"));
        // The product needs both numbers. With secondsPerDay "2.5" and gameFps "30" it is 75
        // frames, and the day ends on step 76 because updateFrameCounter compares strictly.
        if (fps && seconds) {
            out.frames = *seconds * static_cast<float>(*fps);
            // Written as a negated "above 0" so that NaN is refused along with zero and negative
            // products; the second test refuses infinity.
            if (!(out.frames > 0) || !std::isfinite(out.frames))
                faults.push_back(rows::ErrorLine(kCfgTable, "secondsPerDay", "",
                                                 "secondsPerDay x gameFps must give a finite number of frames above 0"));
        }
    }
    // Each key is paired with the field it fills, so both rates go through the same range check.
    for (auto [key, value] : {std::pair{"sailorStarvedLossRatePerDay", &out.starved},
                              std::pair{"sailorThirstLossRatePerDay", &out.thirst}}) {
        std::optional<std::string> text = cell(key);
        if (!text) continue;
        std::optional<double> rate = rows::ReadDouble(*text);
        // The negated range also refuses NaN. Both ends are allowed: 0 means no loss and 1 is the
        // full rate.
        if (!rate || !(*rate >= 0 && *rate <= 1))
            faults.push_back(rows::ErrorLine(kCfgTable, key, "", "a loss rate is a number from 0 to 1"));
        else
            *value = *rate;
    }
    return faults;
}

// Clamps in 64 bits before narrowing, so 3000000000 becomes 2147483647 for int32_t instead of
// wrapping to a negative number. T's range must itself fit in int64_t.
template <class T> T Saturate(int64_t v) {
    return static_cast<T>(std::clamp<int64_t>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// The close of the supply and deadline chats: StartExporle without holding on to a Timer, which a
// load may replace while the chat is still open.
void ReleaseOneLevel() { TimePause::Reduce(); }

// A borrowed pointer, null while there is no player state. Callers fetch it anew and test it,
// since a load may replace the object.
UserData* User() { return Grid::userData.get(); }

// check-data: the calendar's table values, its quarter chat and the texts it writes out.
const rows::RegisterReferenceCheck kCalendarChecks([](rows::CheckContext& c) {
    if (const rows::Json* cfg = c.Table(kCfgTable)) {
        CfgValues unused;
        for (std::string& fault : ReadCfg(*cfg, unused)) c.Error(std::move(fault));
    }
    if (const rows::Json* talk = c.Table(Global::shiliTaskTalk)) {
        auto row = talk->find("QuarterlyShow");
        if (row == talk->end() || !row->is_object()) {
            c.Error(rows::ErrorLine(Global::shiliTaskTalk, "QuarterlyShow", "", "missing: the quarter's chat"));
        } else {
            // 0 means that no column has been measured yet. The first column sets the count and
            // the others must match it: 3 icons, 3 parts and 2 names give a fault on "name". Empty
            // arrays are refused, so the count cannot stay 0 after a good column.
            size_t lines = 0;
            for (const char* col : {"icon", "part", "name", "mes"}) {
                auto it = row->find(col);
                if (it == row->end() || !it->is_array() || it->empty() || (lines && it->size() != lines)) {
                    c.Error(rows::ErrorLine(Global::shiliTaskTalk, "QuarterlyShow", col,
                                            "needs one entry per line, as many as the other columns"));
                    // Stops at the first bad column, so the row gets one length error, not one for
                    // each column compared with it.
                    break;
                }
                lines = it->size();
            }
            // Runs even when the loop above stopped early, so unknown text ids are reported
            // together with a length fault.
            if (auto mes = row->find("mes"); mes != row->end() && mes->is_array())
                for (const rows::Json& m : *mes)
                    if (!m.is_string() || !c.KnowsText(m.get<std::string>()))
                        c.Error(rows::ErrorLine(Global::shiliTaskTalk, "QuarterlyShow", "mes", "an unknown text id"));
        }
    }
    for (const char* id : {"chatId_84", "chatId_85", "chatId_86", "chatId_167", "chatId_168", "chatId_476", "Tid_1031",
                           "Tid_1032", "Tid_1033", "Tid_1034", "cmsg_chat_name_6001", "cmsg_chat_name_6005"})
        if (!c.KnowsText(id)) c.Error(std::string("text \"") + id + "\": missing, the calendar shows it");
    // The girls' mails are chats of "GirlStory".
    if (const rows::Json* gossip = c.Table(GirlConf::kGossipTable))
        for (auto& [key, row] : gossip->items())
            for (const char* col : {"missm", "kindm", "likem", "lovem"}) {
                // Only string cells are looked up; an absent column or a cell of another type
                // passes without an error here.
                auto it = row.is_object() ? row.find(col) : row.end();
                if (it != row.end() && it->is_string() && !c.Has("GirlStory", it->get<std::string>()))
                    c.Error(rows::ErrorLine(GirlConf::kGossipTable, key, col, "\"" + rows::CutCell(it->get<std::string>()) +
                                                                                  "\" is not a row of \"GirlStory\""));
            }
    if (!c.Has("elsetalk", "else_10")) c.Error(rows::ErrorLine("elsetalk", "else_10", "", "missing: the amnesty chat"));
});

}  // namespace

// The date is set before the table is read, so it is the start date even when the constructor
// returns early. Each early return leaves frameCounterMax at 0, which IsRunning reports as
// standing still.
Timer::Timer()
    : year(Global::STARTYEAR), month(Global::STARTMONTH), day(Global::STARTDAY) {
    JsonDataManager::Table table = JsonDataManager::getData(kCfgTable);
    if (!table || !table->is_object()) {
        CfgFault("table \"" + kCfgTable + "\" cannot be read");
        return;
    }
    CfgValues cfg;
    // All or nothing: a bad loss rate stops the calendar just as a bad frame count does. Only the
    // first fault is logged here, while check-data lists them all.
    if (std::vector<std::string> faults = ReadCfg(*table, cfg); !faults.empty()) {
        CfgFault(faults.front());
        return;
    }
    frameCounterMax = cfg.frames;
    sailorStarvedLossRatePerDay = cfg.starved;
    sailorThirstLossRatePerDay = cfg.thirst;
}

bool Timer::IsRunning() const { return frameCounterMax > 0 && std::isfinite(frameCounterMax); }

// The month is checked before it serves as an index into kMonthDays. February has 28 days in every
// year, so the 29th is refused.
bool Timer::IsValidDate() const {
    if (year < 0 || frameCounter < 0 || seadays < 0) return false;
    if (month < 1 || month > 12) return false;
    return day >= 1 && day <= kMonthDays[static_cast<size_t>(month - 1)];
}

// eventFlag is cleared before the early returns, so it describes only the current step, even while
// the calendar stands still.
bool Timer::updateFrameCounter() {
    eventFlag = false;
    UserData* user = User();
    if (!IsRunning() || !user) return false;
    // Stops at the maximum, since overflowing a signed counter is undefined behaviour.
    if (frameCounter < std::numeric_limits<int64_t>::max()) ++frameCounter;
    if (!(frameCounterMax < static_cast<float>(frameCounter))) return false;

    Team& team = user->team;
    // The stores are tested before today's consumption is taken, so a store that runs out below
    // costs sailors from the next day end on. With food and water both gone, both losses apply.
    if (team.totalFood <= 0) team.updateDaySailorLoss(sailorStarvedLossRatePerDay);
    if (team.totalWater <= 0) team.updateDaySailorLoss(sailorThirstLossRatePerDay);
    // The switch spares the stores only; the sailor loss above still applies to a fleet without
    // supplies.
    if (!Global::NoConsumeOnSea) {
        team.updateDayFoodLoss();
        team.updateDayWaterLoss();
    }
    frameCounter = 0;
    // Must come before the steps below, which compare month and day and therefore have to see the
    // new date.
    updateDay();
    RankTaskConsume();
    SideTaskConsume();
    RefreshQuarterlyReport();
    OneMonthRefreshGoods();
    RefreshPriceRadio();
    team.CheckGameOver();
    // Widened to 64 bits before multiplying, so the product of two 32-bit values plus exp cannot
    // overflow. With exp 10, ration 2 and upExp 3 the result is 16.
    exp = Saturate<int32_t>(int64_t{exp} + int64_t{ration} * upExp);
    CheckNpcChat();
    StartHistoryEvent();
    // The war events have no other caller: they start and time out on the history event's date
    // key and share its daily flag, so a history day starts no war.
    StartBattleEvent();
    // Comes after the starters, so on a day when one of them has set eventFlag a running war is
    // not timed out; it is looked at again on the next day end.
    OverTime();
    AnnualTaskConsume();
    StartSailEvent();
    Amnesty();
    GirlEmail();
    return true;
}

// Adds one day and carries into at most one month per call. January 31 becomes 32, which exceeds
// 31, so the date turns to February 1.
void Timer::updateDay() {
    if (day < std::numeric_limits<int64_t>::max()) ++day;
    if (UserData* user = User(); user && user->alldays < std::numeric_limits<int32_t>::max()) ++user->alldays;
    // Guards the array index: with a month outside 1..12 the day still counts up, but no month
    // ever ends.
    if (month >= 1 && month <= 12) {
        const int length = kMonthDays[static_cast<size_t>(month - 1)];
        if (day > length) {
            // Subtracts the length instead of setting 1, so a surplus is kept: day 40 of January
            // steps to 41 and becomes February 10.
            day -= length;
            updateMonth();
        }
    }
}

// The month wraps and the year moves first, because the refreshes below test the new month.
// December becomes 13, then 1 of the next year.
void Timer::updateMonth() {
    ++month;
    if (month > 12) {
        month = 1;
        updateYear();
    }
    RefreshNPCState();
    // updateDay has already reduced day, so this tests the day within the new month: January 1 or
    // July 1.
    if (day == 1 && (month == 1 || month == 7))
        if (UserData* user = User()) user->isAdOver = false;
}

void Timer::updateYear() {
    if (year < std::numeric_limits<int64_t>::max()) ++year;
    if (UserData* user = User()) user->ReSetDataEachYear();
}

// The girls' flags are cleared at each month change, the sections' NPCs only on entering January
// or July. The inner call is UserData's method of the same name.
void Timer::RefreshNPCState() {
    UserData* user = User();
    if (!user) return;
    for (Girl& girl : user->allGirls) girl.ClearFlag();
    if (month == 1 || month == 7) user->RefreshNPCState();
}

// Arms the chat "chatId_168". CheckNpcChat disarms it when it shows the chat, so the chat comes at
// most once for each call of this.
void Timer::inPort() { Global::NO_SAILOR = true; }

void Timer::StartExporle() { TimePause::Reduce(); }

// Months and days are paired by index, and surplus entries of the longer list are ignored. {1, 4}
// with {23, 23} matches January 23 and April 23.
bool Timer::IsInDate(const std::vector<int32_t>& monthAR, const std::vector<int32_t>& dayAR) const {
    const size_t n = std::min(monthAR.size(), dayAR.size());
    for (size_t i = 0; i < n; ++i)
        if (monthAR[i] == month && dayAR[i] == day) return true;
    return false;
}

// Display text that depends on the language; use DateKey for looking up events.
std::string Timer::ToString() const {
    return std::to_string(year) + LanguageUtil::get("chatId_84") + std::to_string(month) +
           LanguageUtil::get("chatId_85") + std::to_string(day) + LanguageUtil::get("chatId_86");
}

std::string Timer::DateKey() const {
    return std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
}

// A rough count with years of 360 and months of 30 days, measured from zero and not from the start
// date: year 1, month 2, day 3 gives 360 + 60 + 3 = 423. January 31 and February 1 of one year
// give the same number.
int64_t Timer::DaysFromStart() const {
    // Saturating: a damaged save's year must not overflow here.
    int64_t a = 0, b = 0, sum = 0;
    // Each builtin returns true on overflow and the chain stops there; the sign of the year then
    // picks the limit to return.
    if (__builtin_mul_overflow(year, int64_t{360}, &a) || __builtin_mul_overflow(month, int64_t{30}, &b) ||
        __builtin_add_overflow(a, b, &sum) || __builtin_add_overflow(sum, day, &sum))
        return year < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return sum;
}

// ---- war-event starters ----

void Timer::StartBattleEvent() {
    UserData* user = User();
    // One war at a time: a set battleEvent blocks a new one, and so does an event already started
    // in this step.
    if (eventFlag || !user || user->rank.battleEvent) return;
    const std::string key = DateKey();
    std::optional<std::string> id = EventUtil::BattleOn(key);
    if (!id) return;
    // Set before the war starts, so that OverTime and StartSailEvent, which follow in the same day
    // end, leave this day alone.
    eventFlag = true;
    DayEndHooks::StartWar(*id, key);
}

void Timer::OverTime() {
    UserData* user = User();
    if (eventFlag || !user || !user->rank.battleEvent) return;
    // Copied: the finish panel may clear the event while it starts.
    std::shared_ptr<BattleEvent> event = user->rank.battleEvent;
    if (!event->OverTime()) return;
    const BattleEventConf* row = event->GetConf();
    // When the event's row is not found, an empty failure event is passed on and the war still
    // times out.
    DayEndHooks::WarTimedOut(row ? row->failureEvent : "");
}

// Starts a history event by id without looking at the date, but claims the day's flag as a dated
// one does.
void Timer::TestEvent(const std::string& id) {
    eventFlag = true;
    DayEndHooks::StartHistory(id);
}

void Timer::AnnualTaskConsume() { AnnualTask::CheckProgress(); }

// ---- day-end steps ----

void Timer::RankTaskConsume() {
    std::optional<int32_t> left = RankTask::Consume();
    // Tests for exactly 20, not for 20 or less, so the tip does not come back on each day after
    // that.
    if (left && *left == 20) ShowDaysTip();
}

void Timer::SideTaskConsume() {
    std::vector<int32_t> left = TaskBag::SideTaskConsume();
    // One tip is shown even when several side tasks reach 20 on the same day.
    if (std::find(left.begin(), left.end(), 20) != left.end()) ShowDaysTip();
}

void Timer::ShowDaysTip() { ScreenSay::ShowNpcChat("chatId_476", ReleaseOneLevel); }

void Timer::RefreshQuarterlyReport() {
    UserData* user = User();
    // The quarter's first day only: January, April, July or October 1.
    if (!user || day != 1 || !(month == 1 || month == 4 || month == 7 || month == 10)) return;
    user->backpack.RefillQuarterTreasures();
    // Claims the day before the chat is looked up, so no war or sea event starts on it even if the
    // chat is skipped. A history event does not test the flag and can still start.
    eventFlag = true;
    user->quarterlyReports.effId.reset();
    user->quarterlyReports.SetQualrterlyId();

    // A missing talk row skips the chat only: with no box opened no pause level is held, and the
    // quarter's resets above have happened.
    JsonDataManager::Table talk = JsonDataManager::getData(Global::shiliTaskTalk);
    const JsonDataManager::Json* row = nullptr;
    if (talk && talk->is_object())
        if (auto it = talk->find("QuarterlyShow"); it != talk->end() && it->is_object()) row = &*it;
    if (!row) {
        tLog::LogError(rows::ErrorLine(Global::shiliTaskTalk, "QuarterlyShow", "", "missing; the quarter's chat is skipped"), "");
        return;
    }
    // Static because the lambda returns a reference to it, which must outlive the call. An absent
    // column is thus passed on as JSON null.
    static const JsonDataManager::Json kNone;
    auto col = [&](const char* c) -> const JsonDataManager::Json& {
        auto it = row->find(c);
        return it == row->end() ? kNone : *it;
    };
    // Closing this chat opens the quarterly report instead of calling ReleaseOneLevel as the tip
    // and supply chats do.
    ScreenSay::PlayNpcChat(col("icon"), col("part"), col("name"), col("mes"), 420, "0", "",
                           [] { DayEndHooks::QuarterlyReport(); }, false, 0);
}

// Static, so it reads the date from the live player's timer; updateDay must have run for that
// timer first.
void Timer::OneMonthRefreshGoods() {
    UserData* user = User();
    if (user && user->timer.day == 1) user->RefreshGoods();
}

void Timer::RefreshPriceRadio() {
    UserData* user = User();
    if (user && user->timer.day == 1 && (user->timer.month == 1 || user->timer.month == 7)) user->RefreshPriceRadio();
}

void Timer::CheckNpcChat() {
    UserData* user = User();
    if (!user) return;
    const int64_t d = user->team.getLossDay(-1, -1);
    if (d == 5) {
        // Exactly 5, so the warning is tied to that one value and is not repeated at 4 or 3.
        ScreenSay::ShowNpcChat("chatId_167", ReleaseOneLevel);
    } else if (d == 0 && Global::NO_SAILOR) {
        // Cleared before the chat opens, so further days at 0 stay quiet until inPort sets it
        // again.
        Global::NO_SAILOR = false;
        ScreenSay::ShowNpcChat("chatId_168", [] { DayEndHooks::SailingShare(); }, true);
    }
}

// Does not test eventFlag, unlike the war and sea starters: a dated history event starts even when
// the quarter's report has claimed the day.
void Timer::StartHistoryEvent() {
    std::optional<std::string> id = EventUtil::HistoryOn(DateKey());
    if (!id) return;
    eventFlag = true;
    DayEndHooks::StartHistory(*id);
}

void Timer::StartSailEvent() {
    // Counted before the flag is tested, so a blocked day 15 is not made up for on day 16; the
    // next chance is day 30.
    if (seadays < std::numeric_limits<int32_t>::max()) ++seadays;
    if (seadays <= 0 || seadays % 15 != 0 || eventFlag) return;
    // Set before the lookups, so a day whose map row or area is missing still counts as used.
    eventFlag = true;
    std::optional<std::string> mapNum = CurrentSection::MapNum();
    if (!mapNum) {
        tLog::LogError("Timer::StartSailEvent: no current section, so no sea area; no sea event today", "");
        return;
    }
    std::optional<rows::FoundRow> row = rows::FindRow("map", *mapNum);
    if (!row) return;  // FindRow has said why
    auto area = row->row->find("area");
    if (area == row->row->end() || !area->is_string()) {
        tLog::LogError(rows::ErrorLine("map", *mapNum, "area", "missing; no sea event today"), "");
        return;
    }
    // The section's area picks the event. A null result means that none starts today; otherwise
    // ownership passes to the hook.
    if (std::shared_ptr<SailEvent> event = PortUtil::GetSailEvent(area->get<std::string>()))
        DayEndHooks::StartSailEvent(std::move(event));
}

void Timer::Amnesty() {
    UserData* user = User();
    // November 22, and only with a positive arrestNumber, so a player without one sees no chat.
    if (!user || day != 22 || month != 11 || user->rank.arrestNumber <= 0) return;
    user->rank.arrestNumber = 0;
    ScreenSay::PlayNpcChat("else_10", 400, "0", "", ReleaseOneLevel, false, 0);
}

// Collects at most one mail per girl, then shows them one after another. Girls at Dislike get
// none, those at Infatuation write on June 23, and the others on the 23rd of January, April, July
// and October.
void Timer::GirlEmail() {
    UserData* user = User();
    if (!user) return;
    std::vector<std::string> mails;
    for (Girl& girl : user->allGirls) {
        const Relation r = girl.GetRelation();
        if (r == Relation::Dislike) continue;
        const GirlConf* conf = girl.GetConf();
        if (!conf) continue;  // her rows are missing; GetConf has said so
        std::string mail;
        if (r == Relation::Infatuation) {
            if (IsInDate(LmonthAR, LdayAR)) mail = conf->lovem;
        } else if (IsInDate(IAndFmonthAR, IAndFdayAR) && girl.mailCount <= 1) {
            if (girl.BeyondQuarter(2)) {
                mail = conf->missm;
                // Counts only the "missm" mails. The first takes mailCount from 0 to 1; the second
                // makes it 2 and clears her friendliness, and from then on the test above keeps
                // her out of the quarterly mails.
                ++girl.mailCount;
                if (girl.mailCount > 1) girl.ClearFriendly();
            } else {
                mail = r == Relation::Love ? conf->likem : conf->kindm;
            }
        }
        // An empty cell in her row means no mail, so it must not take up a place in the chain.
        if (!mail.empty()) mails.push_back(std::move(mail));
    }
    SendOneGirlMail(std::move(mails), 0);
}

// Shows mail num and, once it is closed, calls itself for the next. Reaching the end of the list
// stops the chain, which also covers an empty list.
void Timer::SendOneGirlMail(std::vector<std::string> allmes, size_t num) {
    if (num >= allmes.size()) return;
    std::string text = "【{n%}】,";
    StringUtil::ReplaceAll(text, "{n%}", LanguageUtil::get("cmsg_chat_name_6001"));
    text += LanguageUtil::get("Tid_1033");
    // One "Tid_1032" for each mail already shown: the first has none, the third has two. The
    // seventh (num 6) also gets "Tid_1034" at the end.
    for (size_t i = 0; i < num; ++i) text += LanguageUtil::get("Tid_1032");
    text += LanguageUtil::get("Tid_1031");
    if (num == 6) text += LanguageUtil::get("Tid_1034");
    // The chain goes through the live calendar, not this one: a load may replace it meanwhile.
    PortUtil::ShowOneDialog(text, "6005", "cmsg_chat_name_6005", [allmes, num] {
        // The list is captured by value, because these callbacks run after this call has returned
        // and its parameter is gone.
        DayEndHooks::GirlMail(allmes[num], [allmes, num] {
            // Gives back one pause level per mail before the next dialog opens, so the levels do
            // not pile up along the chain.
            TimePause::Reduce();
            if (UserData* user = User()) user->timer.SendOneGirlMail(allmes, num + 1);
        });
    });
}
