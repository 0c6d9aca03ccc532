// The day end's entries into the event panels: the panels install them, and one taken out says so
// in a line, shows nothing and leaves the pause as balanced as the panel would have.
#include <algorithm>
#include <functional>
#include <string>

#include "data/TimePause.h"
#include "data/player/DayEndHooks.h"
#include "engine/core/Log.h"
#include "tests/engine/EngineFixture.h"

namespace {
class DayEndHooksTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TimePause::Clear();
    }
    void TearDown() override {
        TimePause::Clear();
        EngineTest::TearDown();
    }
};
}  // namespace

TEST_F(DayEndHooksTest, ThePanelsInstallEveryEntry) {
    EXPECT_TRUE(DayEndHooks::startWar);
    EXPECT_TRUE(DayEndHooks::warTimedOut);
    EXPECT_TRUE(DayEndHooks::startHistory);
    EXPECT_TRUE(DayEndHooks::startSailEvent);
    EXPECT_TRUE(DayEndHooks::quarterlyReport);
    EXPECT_TRUE(DayEndHooks::sailingShare);
    EXPECT_TRUE(DayEndHooks::girlMail);
}

TEST_F(DayEndHooksTest, AnEmptyEntryLogsOneLineAndGivesBackOnlyTheLevelItsStepHolds) {
    int then = 0;
    struct Case {
        const char* call;
        int levelsHeld;  // what the day's step holds for the panel when it asks
        std::function<void()> takeOut, ask;
    };
    const Case cases[] = {
        {"DayEndHooks::StartWar", 0, [] { DayEndHooks::startWar = nullptr; }, [] { DayEndHooks::StartWar("war_1", "1-1-1"); }},
        {"DayEndHooks::WarTimedOut", 0, [] { DayEndHooks::warTimedOut = nullptr; }, [] { DayEndHooks::WarTimedOut("end_1"); }},
        {"DayEndHooks::StartHistory", 0, [] { DayEndHooks::startHistory = nullptr; }, [] { DayEndHooks::StartHistory("h_1"); }},
        {"DayEndHooks::StartSailEvent", 0, [] { DayEndHooks::startSailEvent = nullptr; }, [] { DayEndHooks::StartSailEvent(nullptr); }},
        {"DayEndHooks::QuarterlyReport", 1, [] { DayEndHooks::quarterlyReport = nullptr; }, [] { DayEndHooks::QuarterlyReport(); }},
        {"DayEndHooks::SailingShare", 1, [] { DayEndHooks::sailingShare = nullptr; }, [] { DayEndHooks::SailingShare(); }},
        // The mail's own callback gives the level back and goes on to the next mail.
        {"DayEndHooks::GirlMail", 1, [] { DayEndHooks::girlMail = nullptr; },
         [&] { DayEndHooks::GirlMail("girl_1", [&] { ++then, TimePause::Reduce(); }); }},
    };
    for (const Case& c : cases) {
        c.takeOut();
        for (int i = 0; i < c.levelsHeld; ++i) TimePause::Add();
        eng::LogCapture log;
        c.ask();
        EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1) << c.call << ": " << log.text();
        EXPECT_TRUE(log.Contains(std::string(c.call) + ": no panel installed")) << c.call << ": " << log.text();
        EXPECT_EQ(TimePause::GetCount(), 0) << c.call;
    }
    EXPECT_EQ(then, 1);
}
