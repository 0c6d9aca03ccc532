// Regional wars, their close and history events: the dated index, the time-out, the war battle,
// the dialogues and their pause levels, the save form, and each event played through the day end.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/npc/Npcbattle.h"
#include "data/rows/npc/Npcfleet.h"
#include "data/TimePause.h"
#include "data/save/SaveJson.h"
#include "engine/core/Log.h"
#include "explore/events/FinishEventUI.h"
#include "shell/scene/BattleSceneInitData.h"
#include "tests/world/EventsFixture.h"
#include "world/PortUtil.h"
#include "world/events/Event.h"

// Checks the life of dated world events from table row to finished dialogue. The early tests call
// the lookups, the time-out, the battle set-up and the dialogue starter directly, while the later
// ones set the date to the eve of an event and let the day end trigger it. Played events need a
// fixed order: read the opening chat, step two frames so the panel appears, press it, then read
// the closing chat. User, TimePause and BattleSceneInitData are shared state, so tests set or
// refresh what they measure, and a finished chain must bring the pause count back to zero.
TEST_F(EventsTest, WarYearsAndTheDateIndexFollowTheTables) {
    BattleEventConf conf;
    conf.yearStart = "257";
    conf.yearEnd = "262";
    // Wars recur every second year from the start year. With 257 to 262 the next step, 263, lies
    // past the end, so the list stops at 261; equal start and end years still give one entry.
    EXPECT_EQ(EventUtil::GetYears(conf), (std::vector<int32_t>{257, 259, 261}));
    conf.yearEnd = "257";
    EXPECT_EQ(EventUtil::GetYears(conf), (std::vector<int32_t>{257}));

    EXPECT_EQ(EventUtil::HistoryOn("256-11-25"), "historyevent_1");
    // Lookup keys are written without zero padding. 258 falls between two steps of battleevent_1,
    // so the same day and month finds nothing in that year.
    EXPECT_EQ(EventUtil::BattleOn("257-3-10"), "battleevent_1");
    EXPECT_EQ(EventUtil::BattleOn("263-3-10"), "battleevent_1") << "the last year is one of the steps";
    EXPECT_EQ(EventUtil::BattleOn("258-3-10"), std::nullopt);
    EXPECT_EQ(EventUtil::BattleOn("260-8-15"), "battleevent_2");
    EXPECT_EQ(EventUtil::GetAreaName("1001"), "Tid_map_1001") << "the raw text id";
}

TEST_F(EventsTest, TwoEventsOnOneDateKeepTheFirstAndSayWhichClash) {
    BootEdited({{"history", [](Json& t) {
                     // Only the key and the id of the copy change, so both rows claim 256-11-25.
                     Json copy = t["historyevent_1"];
                     copy["id"] = "historyevent_9";
                     t["historyevent_9"] = copy;
                 }}});
    NewStanding();
    RealEvents();
    // The capture must be open before the first lookup, because the clash is reported while that
    // lookup runs.
    eng::LogCapture log;
    EXPECT_EQ(EventUtil::HistoryOn("256-11-25"), "historyevent_1");
    EXPECT_TRUE(log.Contains("historyevent_9")) << log.text();
    EXPECT_TRUE(log.Contains("256-11-25")) << log.text();
    EXPECT_TRUE(log.Contains("historyevent_1 is kept")) << log.text();
    EXPECT_EQ(EventUtil::HistoryOn("257-2-14"), "historyevent_2") << "the rest of the index is built";
}

// Each row gives an outbreak, a current date and whether the war is over. The anniversary itself
// still belongs to the war: 257-5-20 lasts through 258-5-20 and is over on 258-5-21. An outbreak
// in December 257 lasts through 258-12-31. An outbreak that can't be read as a date counts as
// over, so a broken save entry can't keep a war going forever.
TEST_F(EventsTest, AWarRunsOutAfterItsTwelveMonths) {
    struct Case {
        const char* outbreak;
        int64_t y, m, d;
        bool over;
    } cases[] = {
        {"257-5-20", 258, 5, 20, false}, {"257-5-20", 258, 5, 21, true}, {"257-5-20", 258, 6, 1, true},
        {"257-5-20", 257, 12, 31, false}, {"257-12-5", 258, 12, 31, false}, {"257-12-5", 259, 1, 1, true},
        {"257-3-10", 258, 3, 11, true},   {"257-5", 258, 1, 1, true},       {"257-x-1", 257, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.outbreak) + " on " + std::to_string(c.y) + "-" + std::to_string(c.m) + "-" +
                     std::to_string(c.d));
        SetDate(c.y, c.m, c.d);
        eng::LogCapture log;
        EXPECT_EQ(War(c.outbreak)->OverTime(), c.over);
        // Well-formed outbreaks in the table have at least eight characters, as in "257-5-20". A
        // new valid row with a shorter date, such as a one-digit month and day, would be taken for
        // a broken one here.
        const bool broken = std::string(c.outbreak).size() < 8 || std::string(c.outbreak).find('x') != std::string::npos;
        EXPECT_EQ(log.Contains("not a Y-M-D date"), broken) << log.text();
    }
}

TEST_F(EventsTest, TheWarBattleFightsAtTheFleetsLevelPlusTheExtraLevel) {
    // The level is fixed at 12 so that the sum is known: 12 + 7 picks "npcbattle" row 19, and 12 +
    // 30 asks for row 42.
    BootEdited({{"hfleet", [](Json& t) { t["hfleet_1"]["minlevel"] = "12"; }}});
    NewStanding();
    BattleSceneInitData::Refresh();
    User().rank.extraBattleLv = 7;
    ASSERT_TRUE(War("257-3-10")->StartBattle());
    ASSERT_TRUE(BattleSceneInitData::npcbattle);
    EXPECT_EQ(BattleSceneInitData::npcbattle->id, "19");
    ASSERT_TRUE(BattleSceneInitData::npcFleet);
    EXPECT_EQ(BattleSceneInitData::npcFleet->id, "hfleet_1");
    EXPECT_EQ(BattleSceneInitData::enemyShipType, NpcTypeName_TypeId::hfleet);
    EXPECT_TRUE(BattleSceneInitData::isReal);
    EXPECT_FALSE(BattleSceneInitData::isStoryBattle);
    EXPECT_FALSE(BattleSceneInitData::key);

    // No "npcbattle" row 42: an error line and nothing handed over.
    BattleSceneInitData::Refresh();
    User().rank.extraBattleLv = 30;
    eng::LogCapture log;
    EXPECT_FALSE(War("257-3-10")->StartBattle());
    EXPECT_TRUE(log.Contains("no battle")) << log.text();
    EXPECT_FALSE(BattleSceneInitData::npcFleet);
    EXPECT_EQ(BattleSceneInitData::enemyShipType, NpcTypeName_TypeId::none);
}

TEST_F(EventsTest, ADialogueHandsThePauseLevelOnToItsChat) {
    BootEdited({{"elsetalk", [](Json& t) {
                     // Two parts but a single message make this row too short to play.
                     t["short_talk"] = {{"id", "short_talk"}, {"message", {"m1"}}, {"part", {"1", "2"}},
                                        {"name", {"spk_mate", "spk_mate"}}, {"icon", {"sailor_1", "sailor_1"}}};
                 }}});
    NewStanding();
    RealEvents();
    int ran = 0;
    // Stands for the level a running event already holds when it opens a dialogue.
    TimePause::Add();
    Event::ShowDiag("0", [&] { ++ran; }, 420);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(TimePause::GetCount(), 1) << "\"0\" leaves the pause as it was";

    Event::ShowDiag("history_1_begin", [&] { ++ran; }, 420);
    h->Step(2);
    ASSERT_TRUE(UIManager::GetSpecifiedUI("NpcChat"));
    EXPECT_EQ(TimePause::GetCount(), 1) << "one level down, and the chat's own level up";
    // The callback waits for the chat to be read, so the count moves to 2 only after ReadChats.
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(ReadChats(), std::vector<std::string>{"npc: " + Text("elsetalk_history_1_begin_1")});
    EXPECT_EQ(ran, 2);

    // A row that is missing or shorter than its "part": said, and the chain goes on at once.
    for (const char* id : {"no_such_talk", "short_talk"}) {
        SCOPED_TRACE(id);
        ran = 0;
        eng::LogCapture log;
        Event::ShowDiag(id, [&] { ++ran; }, 420);
        EXPECT_EQ(ran, 1);
        // No chat opens here, so the caller's level must be neither dropped nor doubled.
        EXPECT_EQ(TimePause::GetCount(), 1);
        EXPECT_TRUE(log.Contains(id)) << log.text();
    }
}

TEST_F(EventsTest, AWarInProgressSurvivesTheSaveAndReadsItsRowAgain) {
    User().rank.battleEvent = War("257-3-10");
    // Replaces the area with a known one, which lets the saved text be compared exactly, field
    // order included.
    User().rank.battleEvent->area = {"1002"};
    const std::string text = SaveJson::ToText(User().rank);
    EXPECT_NE(text.find(R"("battleEvent":{"id":"battleevent_1","area":["1002"],"triggerTime":"257-3-10"})"),
              std::string::npos)
        << text;
    std::string error;
    std::optional<Rank> back = SaveJson::FromText<Rank>(text, error);
    ASSERT_TRUE(back) << error;
    ASSERT_TRUE(back->battleEvent);
    EXPECT_FALSE(back->battleEvent->conf) << "the row is not saved";
    // Only the id, area and trigger time come back from the save, so GetConf has to find the row
    // again through the id.
    const BattleEventConf* row = back->battleEvent->GetConf();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->failureEvent, "finish_2");
    EXPECT_EQ(back->battleEvent->area, std::vector<std::string>{"1002"});
}

TEST_F(EventsTest, AHistoryDayPlaysItsTwoDialoguesAroundThePanel) {
    // One day before historyevent_1, so the single day end lands on its date.
    SetDate(256, 11, 24);
    EndDays(1);
    EXPECT_EQ(ReadChats(), std::vector<std::string>{"npc: " + Text("elsetalk_history_1_begin_1")});
    h->Step(2);
    ASSERT_TRUE(UIManager::GetSpecifiedUI("FloatEvent"));
    EXPECT_EQ(TimePause::GetCount(), 1) << "the panel holds the event's level";
    ASSERT_TRUE(PressEventPanel());
    EXPECT_EQ(ReadChats(), std::vector<std::string>{"npc: " + Text("elsetalk_history_1_end_1")});
    EXPECT_FALSE(UIManager::GetSpecifiedUI("FloatEvent"));
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(EventsTest, AWarBreaksOutRunsOutAndClosesAsADefeat) {
    SetDate(257, 3, 9);
    EndDays(1);
    // A reference, not a copy: the checks below read the live standing after each day end.
    const Rank& rank = User().rank;
    ASSERT_EQ(rank.areaOfBattle.size(), 1u) << "one of the row's two areas";
    // The area and its ports are set before the player reads anything, while battleEvent follows
    // only after the closing chat.
    EXPECT_EQ(rank.portOfBattle, PortUtil::GetAllPortOfArea(rank.areaOfBattle[0])) << "filled before the opening line";
    EXPECT_EQ(ReadChats(), std::vector<std::string>{"npc: " + Text("elsetalk_war_1_begin_1")});
    h->Step(2);
    EXPECT_FALSE(rank.battleEvent) << "kept once its dialogues are over";
    ASSERT_TRUE(PressEventPanel());
    ReadChats();
    ASSERT_TRUE(rank.battleEvent);
    EXPECT_EQ(rank.battleEvent->id, "battleevent_1");
    EXPECT_EQ(rank.battleEvent->triggerTime, "257-3-10");
    EXPECT_EQ(rank.battleEvent->area, rank.areaOfBattle) << "the saved event and the standing agree";
    EXPECT_EQ(TimePause::GetCount(), 0);

    // Jumps to the eve of the anniversary. The first day end reaches 258-3-10, still within the
    // war, and the second reaches 258-3-11, which closes it through the row's failure event,
    // finish_2. No new outbreak interferes, as 258 is not one of this war's years.
    SetDate(258, 3, 9);
    EndDays(1);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("FloatEvent")) << "not over on 258-3-10";
    EndDays(1);
    EXPECT_EQ(ReadChats(), std::vector<std::string>{"npc: " + Text("elsetalk_finish_2_begin_1")});
    h->Step(2);
    ASSERT_TRUE(PressEventPanel());
    ReadChats();
    EXPECT_FALSE(rank.battleEvent);
    EXPECT_TRUE(rank.portOfBattle.empty());
    EXPECT_EQ(rank.extraBattleLv, 5) << "a defeat raises nothing";
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(EventsTest, AVictoryRaisesTheWarLevelUpToThirtyAndPaysTheReward) {
    // From 5 the level goes to 6; from 30 it would be 31 and is held at 30. The close clears the
    // war and its ports, so both are filled again for each round.
    for (int32_t before : {5, 30}) {
        SCOPED_TRACE(before);
        User().rank.battleEvent = War("257-3-10");
        User().rank.portOfBattle = {"32222"};
        User().rank.extraBattleLv = before;
        const int64_t money = User().money;
        // Starts the close directly, without a battle. Two panels follow, the event's own and then
        // the reward's, with the closing chat between them.
        FinishEventUI::Start("finish_1", true);
        ReadChats();
        h->Step(2);
        ASSERT_TRUE(PressEventPanel());
        ReadChats();
        ASSERT_TRUE(PressEventPanel()) << "the reward's panel";
        EXPECT_EQ(User().rank.extraBattleLv, std::min(30, before + 1));
        EXPECT_EQ(User().money, money + 5000);
        EXPECT_FALSE(User().rank.battleEvent);
        EXPECT_TRUE(User().rank.portOfBattle.empty());
        EXPECT_EQ(TimePause::GetCount(), 0);
        h->Step(120);  // the reward's toasts go by
    }
}
