// The trial state: which ports an area reveals and when, the map cells, the caps and a run's end.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "cardrun/RoadTrialInitData.h"
#include "cards/TrialHooks.h"
#include "engine/core/Log.h"
#include "tests/cards/CardRunFixture.h"

namespace {
using L = std::vector<std::string>;

// Area "15" of the sample holds 32229 and 40001..40011; area "16" 40101..40110.
std::string Port15(int i) { return i == 0 ? "32229" : "400" + std::string(i < 10 ? "0" : "") + std::to_string(i); }

std::set<std::string> AsSet(const L& v) { return {v.begin(), v.end()}; }

}  // namespace

class TrialTest : public CardRunTest {
protected:
    // A trial whose current area holds exactly these entries, nothing done, nothing shown.
    TryTrainbag& Area(const std::string& area, const L& entries) {
        // A new trial replaces the previous one here and in Grid below, so a reference returned by
        // an earlier call must not be used after the next.
        trial_ = std::make_shared<TryTrainbag>();
        trial_->rogueLikeCardBag = std::make_shared<RogueLikeCardBag>();
        // Entry 0 of area "15" goes to port 32229 and entry 1 to 40001; for another area entry 0
        // goes to 40101 and entry 9 to 40110.
        for (size_t i = 0; i < entries.size(); ++i)
            trial_->rogueLikeCardBag->eventDic[area == "15" ? Port15(static_cast<int>(i)) : "401" + std::string(i + 1 < 10 ? "0" : "") + std::to_string(i + 1)] = entries[i];
        // With the area already current, UpdataCurrentArea for it does nothing, so tests that want
        // the reveal clear curAreaId first.
        trial_->curAreaId = area;
        Grid::tryTrainbag = trial_;
        return *trial_;
    }
    // Returns the first port holding the entry, so ask only for one that the area holds once; an
    // absent entry gives an empty string.
    std::string PortOf(const std::string& what) const {
        for (const auto& [port, w] : trial_->rogueLikeCardBag->eventDic)
            if (w == what) return port;
        return "";
    }
    std::shared_ptr<TryTrainbag> trial_;
};

TEST_F(TrialTest, EnteringAnAreaRevealsTwoPortsByTheRules) {
    // enemy_1, enemy_2, enemy_5 are type 1, enemy_3 type 2, enemy_4 and enemy_60 bosses.
    struct Case {
        const char* name;
        L entries;
        std::set<std::string> allowed;  // what the two shown may be drawn from
    };
    const std::vector<Case> cases = {
        {"three plain enemies: two of them, no event", {"enemy_1", "enemy_2", "enemy_3", "event_3", "event_7"}, {"enemy_1", "enemy_2", "enemy_3"}},
        {"one enemy and a boss: the enemy and the event that is not held back",
         {"enemy_1", "enemy_4", "event_3", "event_11", "event_11"},
         {"enemy_1", "event_3"}},
        {"event_10 held back, event_11 ordinary", {"enemy_1", "enemy_4", "event_10", "event_11"}, {"enemy_1", "event_11"}},
        {"too few others: the held-back kind comes", {"enemy_4", "enemy_1", "event_11", "event_11"}, {"enemy_1", "event_11"}},
        {"a boss and one other: both", {"enemy_4", "event_3"}, {"enemy_4", "event_3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Which two ports come up can differ between rounds, so each case is drawn eight times and
        // checked against the allowed entries, not against one fixed pair.
        for (int round = 0; round < 8; ++round) {
            TryTrainbag& t = Area("16", c.entries);
            t.curAreaId.clear();
            t.UpdataCurrentArea("16");
            ASSERT_EQ(t.curExecuteEvent.size(), 2u);
            EXPECT_EQ(AsSet(t.curExecuteEvent).size(), 2u);
            for (const std::string& port : t.curExecuteEvent)
                EXPECT_TRUE(c.allowed.count(*t.rogueLikeCardBag->eventDic.get(port))) << *t.rogueLikeCardBag->eventDic.get(port);
        }
    }
    // The same area again changes nothing.
    TryTrainbag& t = Area("16", {"enemy_1", "enemy_2", "enemy_3"});
    t.curExecuteEvent = {"x"};
    t.UpdataCurrentArea("16");
    EXPECT_EQ(t.curExecuteEvent, L{"x"});
}

TEST_F(TrialTest, FinishingPortsRevealsOneMoreAndTheBossLast) {
    TryTrainbag& t = Area("16", {"enemy_1", "enemy_2", "enemy_4", "event_3", "event_7"});
    t.curAreaId.clear();
    t.UpdataCurrentArea("16");
    ASSERT_EQ(t.curExecuteEvent.size(), 2u);
    std::set<std::string> seen(t.curExecuteEvent.begin(), t.curExecuteEvent.end());
    const std::string boss = PortOf("enemy_4");
    // Each pass finishes the first shown port, so the loop ends only if PortRemoveEvent takes that
    // port off the list and adds nothing once the area is used up.
    while (!t.curExecuteEvent.empty()) {
        const size_t open = t.GetEnemy().size() + t.GetUnFinishedEvent().size();
        // seen still holds only what earlier passes revealed, so the count and the boss check
        // describe the same moment, before this pass finishes a port.
        if (open >= 3) { EXPECT_FALSE(seen.count(boss)) << "the boss came with " << open << " ports open"; }
        t.PortRemoveEvent(t.curExecuteEvent.front());
        seen.insert(t.curExecuteEvent.begin(), t.curExecuteEvent.end());
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(t.rogueLikeCardBag->RemoveEventPortList.size(), 5u);
}

TEST_F(TrialTest, TheFirstAreaShowsTheFreeRelicAfterItsFirstPort) {
    for (bool withFive : {true, false}) {
        SCOPED_TRACE(withFive);
        // Three plain enemies fill the first two places, so event_5, at port 40003, cannot be
        // among them and its later appearance comes from finishing a port.
        TryTrainbag& t = Area("15", {"enemy_1", "enemy_2", "enemy_3", withFive ? "event_5" : "event_3", "event_7"});
        t.curAreaId.clear();
        t.UpdataCurrentArea("15");
        ASSERT_EQ(t.curExecuteEvent.size(), 2u);
        const L before = t.curExecuteEvent;
        t.PortRemoveEvent(before[0]);
        // The order counts: the port left over stays first and the event_5 port follows it.
        // Without event_5 nothing takes the finished port's place.
        L expected{before[1]};
        if (withFive) expected.push_back(PortOf("event_5"));
        EXPECT_EQ(t.curExecuteEvent, expected);
    }
}

TEST_F(TrialTest, TheMapCellsAndAnAreaTooBigForThem) {
    Edit("port", [](SampleCopy::OJson& t) {
        // Rows 40012 to 40027 join 32229 and the eleven rows already there, which makes 28 ports,
        // enough to overfill the map.
        for (int i = 12; i <= 27; ++i) {
            SampleCopy::OJson row = t["40001"];
            row["id"] = "400" + std::to_string(i);
            t["400" + std::to_string(i)] = row;
        }
    });
    L entries(25, "event_3");
    TryTrainbag& t = Area("15", entries);
    t.SetEventPos();
    ASSERT_EQ(t.eventPosDic.size(), 25u);
    std::set<std::pair<float, float>> cells;
    for (const auto& [port, pos] : t.eventPosDic) cells.insert({pos.x, pos.y});
    EXPECT_EQ(cells.size(), 25u);
    // The columns are staggered: x 0 uses y 10, 30 and so on, while x 20 uses y 0, 20 and so on.
    for (float y : {10.f, 30.f, 50.f, 70.f, 90.f}) EXPECT_TRUE(cells.count({0.f, y})) << y;
    for (float y : {0.f, 20.f, 40.f, 60.f, 80.f}) EXPECT_TRUE(cells.count({20.f, y})) << y;

    // 28 ports against 25 cells leaves three without a position; they are left out of eventPosDic
    // and the log says so.
    TryTrainbag& big = Area("15", L(28, "event_3"));
    eng::LogCapture log;
    big.SetEventPos();
    EXPECT_EQ(big.eventPosDic.size(), 25u);
    EXPECT_TRUE(log.Contains("gets no place")) << log.text();
}

TEST_F(TrialTest, CountersStopAtTheirCapsAndStartEventsDiffer) {
    TryTrainbag t;
    t.trainNum = 200;
    t.AddTrainNum(1);
    EXPECT_EQ(t.trainNum, 200);
    t.tryTrainNum = 99998;
    t.AddTryTrainNum(5);
    EXPECT_EQ(t.tryTrainNum, 99999);
    t.tryTrainNum = 99999;
    // 99999 plus the largest int would overflow if it were summed first and capped afterwards, so
    // the cap has to hold without forming that sum in an int.
    t.AddTryTrainNum(2147483647);
    EXPECT_EQ(t.tryTrainNum, 99999);
    for (int i = 0; i < 20; ++i) {
        t.RefreshEventList();
        ASSERT_EQ(t.startEventList.size(), 2u);
        EXPECT_NE(t.startEventList[0], t.startEventList[1]);
    }
}

TEST_F(TrialTest, ARealStartAndTheEndOfARun) {
    L shown;
    // The hooks are set before the start because TryTrainLoadInit already reports the first two
    // ports through addItemToshow.
    TrialHooks::addItemToshow = [&](const std::string& p) { shown.push_back(p); };
    std::optional<CardMiniSave> sent;
    TrialHooks::uploadTrial = [&](const CardMiniSave& m) {
        sent = m;
        EXPECT_FALSE(Grid::tryTrainbag->rogueLikeCardBag);  // the state sent holds no run
    };
    Grid::TryTrainLoadInit();
    TryTrainbag& t = *Grid::tryTrainbag;
    ASSERT_TRUE(t.rogueLikeCardBag);
    EXPECT_EQ(t.curAreaId, "15");
    EXPECT_EQ(t.curExecuteEvent.size(), 2u);
    EXPECT_EQ(shown, t.curExecuteEvent);
    EXPECT_EQ(t.eventPosDic.size(), t.rogueLikeCardBag->GetPortByArea("15").size());
    // Starts from map so that finding main afterwards shows that EndGame made the change.
    RoadTrialInitData::RoadTrialId = RoadTrialId::map;
    t.EndGame();
    ASSERT_TRUE(sent);
    EXPECT_FALSE(sent->inherit);
    EXPECT_EQ(sent->area, std::optional<std::string>(""));
    EXPECT_EQ(RoadTrialInitData::RoadTrialId, RoadTrialId::main);
}
