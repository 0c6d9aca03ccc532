// The shared runner steps refuse what they cannot do with a reason a script writer can act on, and
// the read-out registry keeps one meaning per key.
#include <gtest/gtest.h>

#include <string>

#include "data/player/UserData.h"
#include "engine/scene/Application.h"
#include "engine/testing/Harness.h"
#include "shell/core/Grid.h"
#include "shell/script/ExpectValues.h"
#include "shell/util/MathUtil.h"
#include "engine/core/Files.h"
#include "tests/engine/TestAssets.h"
#include "tests/shell/ShellFixture.h"

namespace {

// Feeds short scripts to a ScriptRunner on the fixture's harness and checks the exit code, 0 or 1,
// and the printed text. Every test goes through Run, which makes a new runner each time but keeps
// the harness, so a game date set by one call is still there in the next. The failure tests rely
// on ResetShared for a state with no game and no quit request. NoHomePortTest swaps in an altered
// asset folder to reach a failure the full assets do not give.
class RunnerCommandsTest : public ShellTest {
protected:
    // Both values are static and would leak from one test into another: the "no game" rows need
    // the first empty, and the `expect-quit` row needs the second cleared.
    void ResetShared() override {
        Grid::userData.reset();
        eng::Application::ClearQuitForTest();
    }
    // The script's exit code and what it printed.
    int Run(const std::string& text, std::string& out) {
        ::testing::internal::CaptureStdout();
        // Stdout is captured around the whole run and must be released before the next capture,
        // since gtest allows only one at a time.
        eng::testing::ScriptRunner runner(*h);
        int rc = runner.RunText(text, "test");
        out = ::testing::internal::GetCapturedStdout();
        return rc;
    }
};

// `force-draw` queues numbers for the game's next draws; a number the drawing call cannot take
// fails the script at the line where the game drew it.
TEST_F(RunnerCommandsTest, ForcedDrawsReachTheGameAndOneOutOfRangeFailsTheLineThatDrewIt) {
    // Static, so that the lambda can reach it without a capture and it outlives the test as long
    // as the command stays registered. The clear keeps a repeated run from adding to old draws.
    static std::vector<int> drawn;
    drawn.clear();
    eng::testing::ScriptRunner::RegisterCommand("test-draw", "test-draw   (one draw of 0..5)", [](auto&, std::string&) {
        // The upper bound is exclusive here: 5 is accepted below and 6 is refused.
        drawn.push_back(MathUtil::GetIntRandom(0, 6, true));
        return true;
    });
    std::string out;
    EXPECT_EQ(Run("force-draw 4 0 5\ntest-draw\ntest-draw\ntest-draw\n", out), 0) << out;
    EXPECT_EQ(drawn, (std::vector<int>{4, 0, 5}));

    EXPECT_EQ(Run("force-draw 6\ntest-draw\nframes 1\n", out), 1);
    EXPECT_NE(out.find("test:2: test-draw"), std::string::npos) << out;
    EXPECT_NE(out.find("outside the call's range"), std::string::npos) << out;

    EXPECT_EQ(Run("force-draw three\n", out), 1);
    EXPECT_NE(out.find("\"three\" is not a number"), std::string::npos) << out;
}

TEST_F(RunnerCommandsTest, BadArgumentsAndMissingStateFailWithTheirReason) {
    // Each row is a script of one line, and the reason is a fragment of the message, so the rest
    // of the wording may change. Arguments are checked before state: "grant 6093 lots" complains
    // about the number although no game exists either, and only "grant 6093 100" gets as far as
    // "no game".
    struct Case {
        const char* line;
        const char* reason;
    } cases[] = {
        {"new-game now", "takes no arguments"},
        {"sign-in", "needs one UID"},
        {"sign-in \"two words\"", "needs one UID"},
        {"grant 6093", "needs ID N"},
        {"grant 6093 lots", "N must be a whole number"},
        {"grant 6093 100", "no game"},
        {"set-date 256 12", "needs Y M D"},
        {"set-date 256 12 x", "must be whole numbers"},
        {"set-date 256 12 31", "no game"},
        {"day-end 0", "N must be a whole number from 1"},
        {"day-end 1 2", "takes at most N"},
        {"day-end", "no game"},
        {"expect-quit", "has not asked to quit"},
        {"reachable maybe", "needs on or off"},
        {"today 2024-02-30", "is no date YYYY-MM-DD"},
        {"today 2024-2-3", "is no date YYYY-MM-DD"},
        {"expect-value money", "needs KEY VALUE"},
        {"expect-value money 0", "money cannot be read: no game"},
        {"expect-value uid x", "nobody is signed in"},
        {"expect-value timescale 0", "timescale is \"1\""},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(Run(c.line, out), 1) << c.line;
        EXPECT_NE(out.find(c.reason), std::string::npos) << c.line << "\n" << out;
    }
}

TEST_F(RunnerCommandsTest, AnUnknownKeyNamesTheKnownOnesAndAKeyKeepsItsFirstOwner) {
    std::string out;
    EXPECT_EQ(Run("expect-value gold 5", out), 1);
    EXPECT_NE(out.find("unknown key \"gold\"; known keys: "), std::string::npos) << out;
    for (const char* key : {"money", "date", "section", "port", "battleHonor", "exploreHonor", "uid", "age", "timescale",
                            "InPortCount"})
        EXPECT_NE(out.find(key), std::string::npos) << key;

    // A second registration returns false and must not replace the first reader. Were it to, the
    // last line of this test would read 7 instead of 1.
    EXPECT_FALSE(ExpectValues::Register("timescale", [](std::string&) { return std::optional<std::string>("7"); }));
    EXPECT_FALSE(ExpectValues::Register("", [](std::string&) { return std::optional<std::string>("7"); }));
    EXPECT_EQ(Run("expect-value timescale 1", out), 0) << out;
}

TEST_F(RunnerCommandsTest, TheCalendarStepsRefuseADateTheCalendarCannotMoveOnFrom) {
    // A new UserData is enough of a game for these steps; its calendar starts at 256-11-23, the
    // date expected after the refusal.
    Grid::userData = std::make_shared<UserData>();
    std::string out;
    // 256 would be a leap year by the usual rule, yet the game's calendar has no 29 February.
    EXPECT_EQ(Run("set-date 256 2 29", out), 1);
    EXPECT_NE(out.find("256-2-29 is no date of the calendar"), std::string::npos) << out;
    EXPECT_EQ(Run("expect-value date 256-11-23", out), 0) << "a refused date leaves the calendar as it was\n" << out;
    // One script, so each step builds on the one before: money starts at 0 and the grant of 250
    // brings it to exactly 250.
    EXPECT_EQ(Run("set-date 256 12 31\nexpect-value date 256-12-31\ngrant 6093 250\nexpect-value money 250", out), 0)
        << out;
}

// The game's assets but a port table without the home port.
class NoHomePortTest : public RunnerCommandsTest {
protected:
    // The folder is built on the first call and shared by later ones. JsonData is linked apart
    // from the other folders because its port.json is then replaced by a copy without row "32221".
    std::string AssetsDir() const override {
        static TestAssets assets = [] {
            TestAssets a("tidemark-nohome-");
            a.LinkGame({"MapData", "Prefabs", "Sprites", "sound", "Anim", "Settings"});
            a.LinkFiles("assets/JsonData", "JsonData");
            std::string port;
            eng::Files::ReadFile(std::string(TIDEMARK_SOURCE_DIR) + "/assets/JsonData/port.json", port);
            // ordered_json keeps the remaining rows in their order, so the missing row is the only
            // change in content.
            nlohmann::ordered_json table = nlohmann::ordered_json::parse(port);
            table.erase("32221");
            eng::Files::WriteFileAtomic(a.path() + "/JsonData/port.json", table.dump());
            return a;
        }();
        return assets.path();
    }
};

TEST_F(NoHomePortTest, NewGameWithoutItsHomePortStopsBeforeAnySceneChange) {
    const size_t entries = TestSceneManager::events.size();
    std::string out;
    EXPECT_EQ(Run("new-game", out), 1);
    EXPECT_NE(out.find("the start port \"32221\" has no \"port\" row"), std::string::npos) << out;
    // Gives a scene change that was merely queued five frames to show itself before the scene and
    // the event count are checked.
    h->Step(5);
    EXPECT_EQ(h->sceneName(), "Port");
    EXPECT_EQ(TestSceneManager::events.size(), entries) << "no scene was entered";
}

}  // namespace
