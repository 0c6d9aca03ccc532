// The calendar's tables: a bad "gameCfg" value stops the calendar instead of guessing a speed, a
// missing quarter chat skips only the chat, and check-data reports both before a player could.
#include <gtest/gtest.h>

#include <string>

#include "data/rows/check/DataCheck.h"
#include "engine/core/Log.h"
#include "tests/data/CalendarFixture.h"
#include "tools/check-data/NamedIds.h"

namespace {

// Puts bad entries into copies of the calendar's tables and checks how the running calendar and
// the data check respond. The first test writes gameCfg alone into a temporary directory and
// starts again from the unchanged text for each bad entry. The other two boot edited assets
// through BootEdited, one to run a quarter day, one to compare the reported errors with fixed
// lines. Tables are kept once loaded, so the first test has to clear them before each new file is
// read.
struct BadCfg {
    const char* key;
    const char* value;  // nullptr: the key is missing
};
// The values fail in different ways: "abc" and "x" are not numbers, "nan" parses but is not
// finite, and "1e39" is above the largest float, about 3.4e38. Zero and negative speeds give no
// usable day, and the two rates lie outside 0 to 1.
const BadCfg kBadCfg[] = {
    {"gameFps", "abc"},          {"gameFps", "0"},
    {"gameFps", nullptr},        {"secondsPerDay", "-2"},
    {"secondsPerDay", "1e39"},   {"secondsPerDay", "nan"},
    {"sailorStarvedLossRatePerDay", "1.5"}, {"sailorThirstLossRatePerDay", "-0.1"},
    {"sailorThirstLossRatePerDay", "x"},
};

void Apply(const BadCfg& bad, nlohmann::ordered_json& j) {
    // The null test has to come first, since a JSON string cannot be built from a null pointer.
    // Good and bad values alike are stored as strings.
    if (bad.value)
        j[bad.key] = bad.value;
    else
        j.erase(bad.key);
}

}  // namespace

// Only the calendar's own table: a bad value must stop it before anything else is read.
class CalendarTableTest : public EngineTest {
protected:
    // The user's data goes before the tables it was made from, and the base class is torn down
    // last.
    void TearDown() override {
        Grid::userData.reset();
        JsonDataManager::Clear();
        // dir is still empty if the test stopped before making its directory, and then there is
        // nothing to remove.
        if (!dir.empty()) eng::Files::RemoveTree(dir);
        EngineTest::TearDown();
    }
    std::string dir;
};

TEST_F(CalendarTableTest, ABadFramesPerDayOrLossRateStopsTheCalendar) {
    const std::string sample = std::string(TIDEMARK_SOURCE_DIR) + "/assets/JsonData/gameCfg.json";
    std::string text;
    ASSERT_TRUE(eng::Files::ReadFile(sample, text));
    dir = eng::Files::MakeTempDir("tidemark-gamecfg-");
    ASSERT_TRUE(eng::Files::MakeDirs(dir + "/JsonData"));
    for (const BadCfg& bad : kBadCfg) {
        SCOPED_TRACE(std::string(bad.key) + "=" + (bad.value ? bad.value : "(missing)"));
        eng::Engine::Shutdown();
        eng::Application::SetDataPath(dir);
        // Without this the table from the previous entry would be used again and the new file
        // would not be read.
        JsonDataManager::Clear();
        // Parsing the untouched text again keeps the entries apart, so each run has exactly one
        // bad value.
        auto j = nlohmann::ordered_json::parse(text);
        Apply(bad, j);
        ASSERT_TRUE(eng::Files::WriteFileAtomic(dir + "/JsonData/gameCfg.json", j.dump(1)));
        // The capture has to stand before UserData is made, because its timer reads the table and
        // logs the message then.
        eng::LogCapture log;
        Grid::userData = std::make_shared<UserData>();
        Timer second;  // said once, not for every calendar made
        Timer& cal = Grid::userData->timer;
        EXPECT_FALSE(cal.IsRunning());
        // At the sample's 120 frames a day takes 121 steps, so 1000 steps would end eight days if
        // the calendar ran.
        for (int i = 0; i < 1000; ++i) ASSERT_FALSE(cal.updateFrameCounter());
        EXPECT_EQ(cal.DateKey(), "256-11-23");
        // The counter itself stays at 0, so no part of a day is saved up while the calendar stands
        // still.
        EXPECT_EQ(cal.frameCounter, 0);
        EXPECT_EQ(Grid::userData->alldays, 0);
        size_t said = 0;
        const std::string& all = log.text();
        // Counts how often the message occurs; a plain search could not tell one message from two,
        // and two timers were made.
        for (size_t at = all.find("the calendar stands still"); at != std::string::npos;
             at = all.find("the calendar stands still", at + 1))
            ++said;
        EXPECT_EQ(said, 1u) << all;
        EXPECT_TRUE(log.Contains("table \"gameCfg\"")) << all;
    }
}

TEST_F(CalendarTest, AMissingQuarterChatSkipsTheChatButNotTheQuarter) {
    BootEdited({{"shiliTaskTalk", [](Json& j) { j.erase("QuarterlyShow"); }}});
    // One day end leads to 1 July, so the quarter is due and its chat would be next.
    SetDate(257, 6, 30);
    EndDays(1);
    EXPECT_TRUE(User().quarterlyReports.effId);
    EXPECT_TRUE(Cal().eventFlag);
    EXPECT_TRUE(ReadChats().empty());
    // With no chat to be read to its end, a level taken for it would have nothing to give it back.
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(CalendarTest, CheckDataReportsTheCalendarsTables) {
    const std::string assets = std::string(TIDEMARK_SOURCE_DIR) + "/assets";
    // The unedited assets have to pass first; then the errors found below come from the edits.
    // Each error is added as its own failure, so one run lists them all.
    auto clean = rows::CheckData(assets, NamedIds());
    for (const std::string& e : clean.errors) ADD_FAILURE() << e;

    BootEdited({{"gameCfg",
                 [](Json& j) {
                     j["secondsPerDay"] = "0";
                     j["sailorThirstLossRatePerDay"] = "2";
                 }},
                {"shiliTaskTalk", [](Json& j) { j["QuarterlyShow"]["mes"] = Json::array({"a", "b"}); }},
                {"Gossip", [](Json& j) { j["girl_1"]["lovem"] = "no_such_letter"; }},
                {"elsetalk", [](Json& j) { j.erase("else_10"); }}});
    auto report = rows::CheckData(editedAssets.back().path(), NamedIds());
    std::string all;
    for (const std::string& e : report.errors) all += e + "\n";
    // Each line is searched for in the joined text, so the order of the errors does not matter and
    // further errors do not fail the test.
    for (const char* line : {
             "table \"gameCfg\" row \"secondsPerDay\": secondsPerDay x gameFps must give a finite number of frames above 0",
             "table \"gameCfg\" row \"sailorThirstLossRatePerDay\": a loss rate is a number from 0 to 1",
             "table \"shiliTaskTalk\" row \"QuarterlyShow\" column \"mes\": needs one entry per line, as many as the "
             "other columns",
             "table \"Gossip\" row \"girl_1\" column \"lovem\": \"no_such_letter\" is not a row of \"GirlStory\"",
             "table \"elsetalk\" row \"else_10\": missing: the amnesty chat",
         })
        EXPECT_NE(all.find(line), std::string::npos) << line << "\nin:\n" << all;
}
