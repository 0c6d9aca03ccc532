// The calendar: the frame step, the date and its month, quarter and year effects, and the chats
// and events a day end starts, on the sample world with every chat read through to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "explore/events/BattleEventUI.h"
#include "explore/events/FinishEventUI.h"
#include "explore/events/HistoryUI.h"
#include "explore/events/SailEventUI.h"
#include "governance/QuarterlyReportUI.h"
#include "story/Girl.h"
#include "story/RankTask.h"
#include "story/TaskBag.h"
#include "tests/data/CalendarFixture.h"
#include "world/EventUtil.h"
#include "world/PortInfo.h"
#include "world/PortUtil.h"
#include "world/events/SailEvent.h"

// Moves the calendar to a chosen date, runs day ends and compares the date, the user's data, the
// chats and the pause level with values worked out by hand. The usual path is a date or fresh
// UserData, the case's own settings, EndDays, then ReadChats, which returns the chat texts and
// lets the boxes give back their pause levels, so a check for level 0 comes after it. Panels that
// a day would open are replaced by hooks that record the call. Hooks and flags such as
// Global::NO_SAILOR are static and outlast a replaced UserData, so they need setting apart from
// it.
TEST_F(CalendarTest, StartsOnItsStartDateWithTheTableSpeed) {
    Timer t;
    EXPECT_EQ(t.year, 256);
    EXPECT_EQ(t.month, 11);
    EXPECT_EQ(t.day, 23);
    EXPECT_EQ(t.frameCounterMax, 120.0f);  // 2 s x 60 fps in the sample table
    EXPECT_EQ(t.sailorStarvedLossRatePerDay, 0.1);
    EXPECT_EQ(t.sailorThirstLossRatePerDay, 0.08);
    EXPECT_EQ(t.ToString(), "256年11月23日");
    // The count takes a year as 360 days and a month as 30, here 92160 + 330 + 23 = 92513, while
    // the date itself rolls over by real month lengths. So 28 February to 1 March is one day end
    // but a difference of 3 in this count.
    EXPECT_EQ(t.DaysFromStart(), 256 * 360 + 11 * 30 + 23);
    // A year this large would overflow when multiplied by 360; the count has to stop at the
    // largest int64_t and not wrap round to a negative number.
    t.year = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(t.DaysFromStart(), std::numeric_limits<int64_t>::max());
}

TEST_F(CalendarTest, ADayIsOneFrameStepMoreThanFramesPerDay) {
    for (float max : {3.0f, 2.5f}) {
        Cal().frameCounterMax = max;
        // A count left from the previous speed would shorten the first day and shift the expected
        // pattern.
        Cal().frameCounter = 0;
        std::vector<bool> ends;
        for (int i = 0; i < 8; ++i) ends.push_back(Cal().updateFrameCounter());
        // 3: the 4th step ends the day (3 < 4); 2.5: the 3rd (2.5 < 3).
        std::vector<bool> want = max == 3.0f ? std::vector<bool>{false, false, false, true, false, false, false, true}
                                             : std::vector<bool>{false, false, true, false, false, true, false, false};
        EXPECT_EQ(ends, want) << max;
    }
    // Eight steps end two days at each speed, steps 4 and 8 for 3, steps 3 and 6 for 2.5. That
    // makes four days from 23 November.
    EXPECT_EQ(Date(), "256-11-27");
    EXPECT_EQ(User().alldays, 4);
}

// The expected dates come from counting month lengths: 8 days finish November's 30, and December's
// 31 more make 39 for New Year. The year 260 goes from 28 February straight to 1 March although it
// divides by 4, and 366 days from 31 December are one day plus a year of 365.
TEST_F(CalendarTest, DatesRollOverByTheMonthLengthsWithoutLeapYears) {
    struct Case {
        int64_t y, m, d;
        int days;
        const char* want;
    } cases[] = {
        {256, 11, 23, 8, "256-12-1"}, {256, 11, 23, 39, "257-1-1"}, {257, 2, 28, 1, "257-3-1"},
        {260, 2, 28, 1, "260-3-1"},   {257, 1, 31, 1, "257-2-1"},   {257, 4, 30, 1, "257-5-1"},
        {257, 12, 31, 366, "259-1-1"},
    };
    for (const Case& c : cases) {
        SetDate(c.y, c.m, c.d);
        EndDays(c.days);
        EXPECT_EQ(Date(), c.want) << c.y << "-" << c.m << "-" << c.d << " + " << c.days;
        ReadChats();  // the quarter chats of the long runs
    }
}

TEST_F(CalendarTest, ADamagedMonthNeverRollsOverAndIsNotAValidDate) {
    SetDate(256, 13, 40);
    EXPECT_FALSE(Cal().IsValidDate());
    // Month 13 has no length to compare the day with, so the day just counts on, 40 + 3 = 43, and
    // month and year stay put.
    EndDays(3);
    EXPECT_EQ(Date(), "256-13-43");
    // A day is valid up to its month's own length, so 29 February fails even in 256, which divides
    // by 4. A month or day of 0 and a negative year fail as well.
    struct Case {
        int64_t y, m, d;
        bool valid;
    } cases[] = {{256, 1, 1, true},  {256, 2, 28, true}, {256, 2, 29, false}, {256, 4, 31, false},
                 {256, 0, 1, false}, {256, 12, 0, false}, {-1, 5, 5, false}};
    for (const Case& c : cases) {
        SetDate(c.y, c.m, c.d);
        EXPECT_EQ(Cal().IsValidDate(), c.valid) << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST_F(CalendarTest, NewYearRunsTheYearlyHalfYearlyMonthlyAndQuarterlyEffectsInOrder) {
    UserData::FindPort("1001", "32221", "32221");
    std::shared_ptr<PortInfo> port = User().GetPortInfoByMapId("1001", "32221");
    ASSERT_TRUE(port);
    // This is a copy, taken before the stock is touched, so the later comparisons still see the
    // amounts the port began with.
    const auto freshStock = port->goodsList;
    ASSERT_FALSE(freshStock.empty());
    const std::string good = freshStock.begin()->first;
    // From here each field gets a value that differs from what the New Year reset leaves behind,
    // such as 1.4 against 1 or 7 against -1. Otherwise a reset that did not run would go
    // unnoticed.
    port->goodsList[good] = 0;
    port->goodsGroupPriceRateByTrade["goodsGropp1"] = 1.4f;
    port->portState = PortState::Boom;
    port->UncleFishNum = 7;
    port->IsSellByUncle = true;
    User().isAdOver = true;
    User().shareOneYear = true;
    int reports = 0;
    // The hook stands in for the report panel. The quarter's chat passes its pause level on to the
    // report, so the hook has to give that level back or the count would stay at 1 at the end of
    // the test.
    QuarterlyReportUI::initQuarterlyReportUI = [&] {
        ++reports;
        TimePause::Reduce();  // what the report's close does
    };

    EndDays(8);  // 256-12-1: the monthly refill only, at the Boom rate
    EXPECT_EQ(Date(), "256-12-1");
    // The good was emptied to 0, and one refill at the Boom rate lifts it above its starting
    // amount. The rate, the uncle's fish and the ad flag keep their values, as 1 December starts
    // no quarter or year.
    EXPECT_GT(port->goodsList[good], freshStock.at(good));
    EXPECT_EQ(port->goodsGroupPriceRateByTrade["goodsGropp1"], 1.4f);
    EXPECT_EQ(port->UncleFishNum, 7);
    EXPECT_TRUE(User().isAdOver);
    EXPECT_FALSE(User().quarterlyReports.effId);
    EXPECT_TRUE(ReadChats().empty());

    EndDays(30);
    // The last day is stepped by hand. With a maximum of 1 the first step gives 1 < 1, which is
    // false, and the second gives 1 < 2, which ends the day.
    Cal().frameCounterMax = 1;
    ASSERT_FALSE(Cal().updateFrameCounter());
    ASSERT_TRUE(Cal().updateFrameCounter());  // 257-1-1
    EXPECT_EQ(Date(), "257-1-1");
    EXPECT_TRUE(Cal().eventFlag) << "the quarter is the day's event";
    // The yearly reset sets the port at peace before the day's refill reads its state.
    EXPECT_EQ(port->portState, PortState::Peace);
    // Exact equality shows the order of the effects: a refill that still saw Boom would have gone
    // above the starting stock, as it did on 1 December.
    EXPECT_EQ(port->goodsList, freshStock);
    EXPECT_EQ(port->goodsGroupPriceRateByTrade["goodsGropp1"], 1.0f);
    EXPECT_EQ(port->UncleFishNum, -1);
    EXPECT_FALSE(port->IsSellByUncle);
    EXPECT_FALSE(User().isAdOver);
    EXPECT_FALSE(User().shareOneYear);
    ASSERT_TRUE(User().quarterlyReports.effId);
    // The effect id is stored as text and is held to a range, not to one value. The assertion
    // before this keeps an empty optional from being read.
    int eff = std::stoi(*User().quarterlyReports.effId);
    EXPECT_GE(eff, 1001);
    EXPECT_LE(eff, 1031);

    EXPECT_EQ(TimePause::GetCount(), 1) << "the quarter's chat holds its level";
    std::vector<std::string> chats = ReadChats();
    ASSERT_EQ(chats.size(), 1u);
    EXPECT_EQ(chats[0], "npc: " + Text("shili_quarterly_show_1"));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(CalendarTest, TheQuarterChatHoldsItsLevelUntilTheReportOpensAfterIt) {
    int opened = 0;
    // No pause count is expected to be -1, so this value would show that the hook did not run.
    int levelAtOpen = -1;
    QuarterlyReportUI::initQuarterlyReportUI = [&] {
        ++opened;
        levelAtOpen = TimePause::GetCount();
        TimePause::Reduce();  // what the report's close does
    };
    // One day end from 31 March reaches 1 April, the first day of a quarter.
    SetDate(257, 3, 31);
    EndDays(1);
    EXPECT_EQ(TimePause::GetCount(), 1) << "the quarter's chat holds a level";
    EXPECT_EQ(opened, 0) << "the report waits for the chat";
    // Reading the chat to its end is what triggers the hook, so the number of opened reports is
    // checked once before this call and once after it.
    EXPECT_EQ(ReadChats().size(), 1u);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(levelAtOpen, 1) << "the chat hands its level on to the report";
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(CalendarTest, DayEndChatsComeOnTheirDaysOnly) {
    struct Case {
        const char* name;
        std::function<void(CalendarTest&)> arrange;
        int days;
        std::vector<std::string> want;  // "day text-id", in order
        int32_t arrestsAfter = 0;
    };
    // One entry is used per day end. The warning comes at exactly 20, which is day 2 here; 21 and
    // 19 give no chat. For the side stories it is enough that one entry of the day's list is 20.
    std::vector<int> rank{21, 20, 19};
    std::vector<std::vector<int32_t>> side{{30, 21}, {29, 20}, {28, 19}};
    const Case cases[] = {
        {"rank task 21 then 20",
         [&](CalendarTest&) {
             // The index lives inside the stored lambda and moves on with each call. A second call
             // in one day would skip a value, and a fourth call would make at() throw.
             RankTask::consume = [&, i = size_t{0}]() mutable -> std::optional<int32_t> { return rank.at(i++); };
         },
         3, {"2 chatId_476"}},
        {"no rank task", [](CalendarTest&) {}, 3, {}},
        {"side stories, one reaching 20",
         [&](CalendarTest&) { TaskBag::sideTaskConsume = [&, i = size_t{0}]() mutable { return side.at(i++); }; }, 3,
         {"2 chatId_476"}},
        {"supplies for 5 days, two days running",
         [](CalendarTest&) {
             // Five days of food is the highest stock here that brings the warning, and it comes
             // again on the second day. The next case, with 6, brings none.
             Fleet().totalFood = 5;
             Fleet().totalWater = 9;
         },
         2, {"1 chatId_167", "2 chatId_167"}},
        {"supplies for 6 days", [](CalendarTest&) { Fleet().totalFood = 6; }, 2, {}},
        {"22 November without arrests", [](CalendarTest&) { SetDate(256, 11, 21); }, 1, {}},
        {"22 November with arrests",
         [](CalendarTest&) {
             // One day end leads to 22 November, when the arrests are cleared and the chat tells
             // of it. The case for 21 November keeps its 120000, so the date matters and not just
             // the number.
             SetDate(256, 11, 21);
             User().rank.arrestNumber = 120000;
         },
         1, {"1 elsetalk_else_10_1"}, 0},
        {"21 November with arrests",
         [](CalendarTest&) {
             SetDate(256, 11, 20);
             User().rank.arrestNumber = 120000;
         },
         1, {}, 120000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh data undoes the date, supplies and arrests of the previous case. The large stocks
        // keep supply warnings out of cases that are about something else, and arrange comes later
        // so that it can lower them.
        Grid::userData = std::make_shared<UserData>();
        Fleet().totalFood = Fleet().totalWater = 1000;
        // These hooks are static, so without this a case would go on with the previous case's
        // lambda and its used-up index.
        RankTask::consume = nullptr;
        TaskBag::sideTaskConsume = nullptr;
        c.arrange(*this);
        std::vector<std::string> chats;
        for (int d = 0; d < c.days; ++d) {
            EndDays(1);
            // Chats are read after each day end and not once at the close, so that each text can
            // be tagged with its day and no box is left open for the next day.
            for (std::string& s : ReadChats()) chats.push_back(std::to_string(d + 1) + " " + s);
        }
        std::vector<std::string> want;
        for (const std::string& w : c.want) {
            // Splits at the first space: "2 chatId_476" becomes "2 npc: " followed by the text
            // stored under chatId_476.
            const size_t space = w.find(' ');
            want.push_back(w.substr(0, space) + " npc: " + Text(w.substr(space + 1)));
        }
        EXPECT_EQ(chats, want);
        EXPECT_EQ(User().rank.arrestNumber, c.arrestsAfter);
        EXPECT_EQ(TimePause::GetCount(), 0);
    }
}

TEST_F(CalendarTest, RunningOutOfSuppliesOffersTheScavengeOncePerPortVisit) {
    Fleet().totalFood = 0;
    Fleet().totalWater = 0;
    EndDays(1);
    ASSERT_TRUE(UIManager::GetSpecifiedUI("NpcChat"));
    EXPECT_EQ(NpcChatUI::GetInstance()->npcChatData->messageList, std::vector<std::string>{Text("chatId_168")});
    EXPECT_TRUE(NpcChatUI::GetInstance()->npcChatData->stopDestory);
    // The flag is down once the offer has been made. The crew loss test sets it to false itself to
    // keep this offer away.
    EXPECT_FALSE(Global::NO_SAILOR);
    EXPECT_EQ(TimePause::GetCount(), 1);
    // Read to its end, the box turns into the scavenge offer; declining gives the chat's level back.
    auto box = NpcChatUI::GetInstance();
    box->Next();
    box->Next();
    h->Step(1);
    std::string why;
    ASSERT_TRUE(h->Tap("UI/NpcChat(Clone)/sailingsharetalk/NoBtn_sailingsharetalk", &why)) << why;
    h->Step(1);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("NpcChat"));
    EXPECT_EQ(TimePause::GetCount(), 0);
    // Food and water are still 0 on both days, so the missing offer comes from the flag and not
    // from the supplies. The queue is checked too, since a waiting chat would not show as an open
    // box.
    EndDays(2);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("NpcChat")) << "no second offer before a port";
    EXPECT_TRUE(Grid::role->npcChatDataList.empty());
    // The port visit makes the offer possible again; nothing else has changed since the two quiet
    // days.
    Timer::inPort();
    EndDays(1);
    ASSERT_TRUE(UIManager::GetSpecifiedUI("NpcChat"));
    EXPECT_EQ(NpcChatUI::GetInstance()->npcChatData->messageList, std::vector<std::string>{Text("chatId_168")});
}

TEST_F(CalendarTest, DailyUseComesAfterTheCrewLossesOfAnEmptyLarder) {
    // Switches the daily use of food and water on; without it the stocks would not fall as the
    // table expects.
    Global::NoConsumeOnSea = false;
    // Worked by hand for ships "2104" (room for 30 sailors, 100 food and 100 water each, no loss
    // rate): no food costs every ship 10% of its room, rounded up; no water 8%, after that; the
    // day's use is then 0.04 x 1.2 of the crew left, truncated, at least 1.
    struct Case {
        int ships;
        // Crew is counted per ship, food and water for the whole fleet. Fractions are rounded in
        // the crew's favour: 27 - 2.4 = 24.6 leaves 25. The losses come first, so the day's use is
        // taken from the smaller crew.
        int64_t crew, food, water;            // crew of each ship
        int64_t crewAfter, foodAfter, waterAfter;
    } cases[] = {
        {1, 30, 0, 0, 25, 0, 0},        // 30 - 3 = 27, 27 - 2.4 -> 25; use 1
        {1, 30, 50, 0, 28, 49, 0},      // 30 - 2.4 -> 28; use 1
        {1, 30, 0, 50, 27, 0, 49},      // 30 - 3 = 27; use 1
        {1, 30, 50, 50, 30, 49, 49},    // use 1.44 -> 1
        {2, 30, 200, 7, 30, 198, 5},    // use of 60: 2.88 -> 2
        {2, 30, 0, 200, 27, 0, 198},    // 54 left; use 2.592 -> 2
        {2, 12, 0, 0, 7, 0, 0},         // 12 - 3 = 9, 9 - 2.4 -> 7; use of 14: 0.672 -> at least 1
    };
    for (const Case& c : cases) {
        Grid::userData = std::make_shared<UserData>();
        Global::NO_SAILOR = false;  // no scavenge offer in the way
        std::vector<ShipPtr> ships;
        for (int i = 0; i < c.ships; ++i) {
            ShipPtr ship = User().AddShipToShipBag("2104", false, true);
            ASSERT_TRUE(ship);
            ASSERT_TRUE(Fleet().AddShipFromShipBag(ship->UUID, -1));
            ships.push_back(ship);
        }
        // The crew is set once all ships have joined and before UpdateData, so that the fleet's
        // figures are brought up to date with these numbers.
        for (const ShipPtr& ship : ships) ship->sailorNum = c.crew;
        Fleet().UpdateData(false);
        ASSERT_EQ(ships[0]->maxSailorNum, 30) << "the worked values assume ship 2104's room";
        // Room for 100 per ship means that the largest stock in the table, 200 for two ships,
        // still fits.
        ASSERT_EQ(Fleet().getMaxFoodNum(-1), 100 * c.ships);
        Fleet().totalFood = c.food;
        Fleet().totalWater = c.water;

        EndDays(1);
        const std::string what = std::to_string(c.ships) + " x " + std::to_string(c.crew) + ", food " +
                                 std::to_string(c.food) + ", water " + std::to_string(c.water);
        for (const ShipPtr& ship : ships) EXPECT_EQ(ship->sailorNum, c.crewAfter) << what;
        // The least use of 1 does not push an empty stock below zero: rows that start with 0 food
        // or water end with 0.
        EXPECT_EQ(Fleet().totalFood, c.foodAfter) << what;
        EXPECT_EQ(Fleet().totalWater, c.waterAfter) << what;
        ReadChats();
    }
}

// The sample's first war, broken out on `date`.
static std::shared_ptr<BattleEvent> War(const std::string& date) {
    auto war = std::make_shared<BattleEvent>("battleevent_1");
    // The date decides whether the war has run out. On 257-5-5 a war from 256-5-5 is still under
    // way and one from 256-5-4 is over, so exactly one year is not yet enough.
    war->triggerTime = date;
    return war;
}

TEST_F(CalendarTest, DatedEventsShareOneEventPerDay) {
    std::vector<std::string> shown;
    // The hook adds " cb" when a callback is passed. The expected strings have no such ending, so
    // they also check that history panels are started without one.
    HistoryUI::start = [&](const std::string& id, Global::CallBack cb, int y) {
        shown.push_back("history " + id + " " + std::to_string(y) + (cb ? " cb" : ""));
    };
    std::shared_ptr<SailEvent> seaEvent;
    SailEventUI::start = [&](std::shared_ptr<SailEvent> e, Global::CallBack) {
        seaEvent = e;
        shown.push_back("sea");
    };
    BattleEventUI::start = [&](const std::string& id, const std::string& date) { shown.push_back("war " + id + " " + date); };
    FinishEventUI::start = [&](const std::string& id, bool won) { shown.push_back("finish " + id + (won ? " won" : " lost")); };
    // The cases fix who gets the day. A quarter keeps the sea event away, history goes before a
    // war, and a war on its date goes before the sea event. A war already under way keeps a new
    // one from starting, and its end is shown without setting the day's flag.
    struct Case {
        const char* name;
        int64_t m, d;  // the day before
        int32_t seadays;
        std::function<void()> arrange;
        std::vector<std::string> want;
        int32_t seadaysAfter;
        bool flag;  // the day's event flag after the day end
    } cases[] = {
        {"15th sea day", 5, 4, 14, [] {}, {"sea"}, 15, true},
        {"30th sea day", 5, 4, 29, [] {}, {"sea"}, 30, true},
        {"16th sea day", 5, 4, 15, [] {}, {}, 16, false},
        {"history on the 15th sea day", 5, 4, 14, [] { EventUtil::historyDict["257-5-5"] = "h1"; }, {"history h1 420"}, 15,
         true},
        {"history on another day", 5, 4, 3, [] { EventUtil::historyDict["257-5-5"] = "h1"; }, {"history h1 420"}, 4, true},
        {"quarter on the 15th sea day", 3, 31, 14, [] {}, {}, 15, true},
        {"war on its date", 5, 4, 3, [] { EventUtil::battleDict["257-5-5"] = "war_1"; }, {"war war_1 257-5-5"}, 4, true},
        {"war and history on one date", 5, 4, 3,
         [] {
             EventUtil::battleDict["257-5-5"] = "war_1";
             EventUtil::historyDict["257-5-5"] = "h1";
         },
         {"history h1 420"}, 4, true},
        {"war and the 15th sea day", 5, 4, 14, [] { EventUtil::battleDict["257-5-5"] = "war_1"; }, {"war war_1 257-5-5"},
         15, true},
        {"a war under way runs out", 5, 4, 3, [] { User().rank.battleEvent = War("256-5-4"); },
         {"finish finish_2 lost"}, 4, false},
        {"a war under way that has not run out", 5, 4, 3,
         [] {
             // A second war is due on this date, yet nothing is shown: the running war has neither
             // ended nor made room for it.
             User().rank.battleEvent = War("256-5-5");
             EventUtil::battleDict["257-5-5"] = "war_1";
         },
         {}, 4, false},
        {"a war under way on a history day", 5, 4, 3,
         [] {
             // This war has run out, but the history panel takes the day and no finish is shown.
             User().rank.battleEvent = War("256-5-4");
             EventUtil::historyDict["257-5-5"] = "h1";
         },
         {"history h1 420"}, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid::userData = std::make_shared<UserData>();
        Fleet().totalFood = Fleet().totalWater = 1000;
        // The sample's own dates stay out of the way: the index is built, then emptied.
        EventUtil::Init();
        EventUtil::historyDict.clear();
        EventUtil::battleDict.clear();
        shown.clear();
        SetDate(257, c.m, c.d);
        // The day end adds one before the count is tested, so 14 becomes 15 and starts a sea
        // event, while 15 becomes 16 and does not.
        Cal().seadays = c.seadays;
        c.arrange();
        EndDays(1);
        EXPECT_EQ(shown, c.want);
        EXPECT_EQ(Cal().seadays, c.seadaysAfter);
        EXPECT_EQ(Cal().eventFlag, c.flag);
        // seaEvent is set by the sea hook alone, so in other cases it may be null or left from an
        // earlier one.
        if (!c.want.empty() && c.want[0] == "sea") {
            std::vector<std::string> seas = rows::SplitComma(seaEvent->conf.triggerSea);
            EXPECT_NE(std::find(seas.begin(), seas.end(), "1"), seas.end()) << "an event of section 1001's area";
        }
        // The quarter case leaves its chat open with a pause level held; reading it keeps that out
        // of the next case.
        ReadChats();
    }
}

TEST_F(CalendarTest, ASeaDayWithoutASectionStartsNothing) {
    ExploreSceneInitData::mapNum.reset();
    int asked = 0;
    SailEventUI::start = [&](std::shared_ptr<SailEvent>, Global::CallBack) { ++asked; };
    // The next day end is the 15th sea day, which would start an event if a section were set. The
    // day is still counted.
    Cal().seadays = 14;
    EndDays(1);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Cal().seadays, 15);
}

TEST_F(CalendarTest, TestEventStartsAHistoryPanelAndFlagsTheDay) {
    std::string got;
    HistoryUI::start = [&](const std::string& id, Global::CallBack, int y) { got = id + "@" + std::to_string(y); };
    Cal().TestEvent("h9");
    EXPECT_EQ(got, "h9@420");
    EXPECT_TRUE(Cal().eventFlag);
    // With the sample speed one step is far from the end of a day, so the flag is cleared by the
    // frame step itself.
    EXPECT_FALSE(Cal().updateFrameCounter());
    EXPECT_FALSE(Cal().eventFlag) << "cleared at the next frame step";
}

TEST_F(CalendarTest, SeaExperienceGrowsDailyAndIsCappedAtTheIntegerLimit) {
    Cal().upExp = 3;
    Cal().ration = 2;
    // Each day adds upExp times ration, so 3 x 2 over four days gives 24.
    EndDays(4);
    EXPECT_EQ(Cal().GetExp(), 24);
    Cal().upExp = std::numeric_limits<int32_t>::max();
    Cal().ration = std::numeric_limits<int32_t>::max();
    // Both factors are at the limit, so the first day's product already exceeds int32_t. The
    // second day checks that adding to a capped total does not wrap round.
    EndDays(2);
    EXPECT_EQ(Cal().GetExp(), std::numeric_limits<int32_t>::max());
    Cal().SetZeroExp();
    EXPECT_EQ(Cal().GetExp(), 0);
}

TEST_F(CalendarTest, ALongVoyageLeavesNoPauseLevelHeldOnceEveryBoxIsClosed) {
    Girl fond("girl_1");
    // The first two values of 30 just make this girl favorable, while 100, 100 and 80 make the
    // other infatuated, so the voyage brings both kinds of letters.
    fond.friendly = {30, 30, 0};
    Girl lover("girl_2");
    lover.friendly = {100, 100, 80};
    User().allGirls = {fond, lover};
    User().rank.arrestNumber = 10000;
    // The hook counts down by one a day: 44 on day 1, 20 on day 25. It passes 20 once and goes
    // below zero later, so there is one deadline chat.
    int32_t left = 45;
    RankTask::consume = [&]() -> std::optional<int32_t> { return --left; };
    size_t chats = 0;
    for (int d = 0; d < 400; ++d) {
        EndDays(1);
        chats += ReadChats().size();
        // Checking daily stops the test at the first level that is left held and prints its date;
        // a check after the loop would not tell which day it was.
        ASSERT_EQ(TimePause::GetCount(), 0) << Date();
    }
    // 39 days lead to 1 January 257, and the other 361 to 28 December. The range takes in four
    // quarter starts and one 22 November, the one in 257.
    EXPECT_EQ(Date(), "257-12-28");
    // 4 quarters, the deadline, 1 amnesty, 4 + 1 letters with their announcements.
    EXPECT_EQ(chats, 4u + 1u + 1u + 2u * 5u);
}
