// Game log lines: the tag lines, the level rule and where the level comes from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "shell/core/Global.h"
#include "shell/log/tLog.h"

namespace {

// The levels are process-wide, so each test saves and restores them. The logger's own copy is
// cleared both before and after, or a level copied in one test would decide what the next one
// prints.
class TLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedEngine_ = eng::Log::GetLevel();
        savedGlobal_ = Global::LogLv;
        eng::Log::SetLevel(eng::LogLevel::Info);
        tLog::ResetForTest();
    }
    void TearDown() override {
        eng::Log::SetLevel(savedEngine_);
        Global::LogLv = savedGlobal_;
        tLog::ResetForTest();
    }

private:
    eng::LogLevel savedEngine_{};
    int savedGlobal_ = 1;
};

}  // namespace

TEST_F(TLogTest, LinesAndLevelRule) {
    struct Case {
        const char* name;
        bool error;
        std::string tag;
        int lv;
        std::string expected;
    };
    // A line shows when its level is not above the current one, here 1: levels 0 and 1 print, 2
    // and 3 do not. The tag line shares the fate of its message. Errors carry no level.
    const std::vector<Case> cases = {
        {"level 1 without a tag", false, "", 1, "防沉迷结束\n"},
        {"level 1 with a tag", false, "玩家年龄：", 1, "<color=#ff0000ff>::::玩家年龄：::::</color>\n防沉迷结束\n"},
        {"level 0 is below the global level", false, "", 0, "防沉迷结束\n"},
        {"level 2 stays silent", false, "t", 2, ""},
        {"level 3 stays silent, tag included", false, "t", 3, ""},
        {"error without a tag", true, "", 0, "[error] 防沉迷结束\n"},
        {"error tag is a plain line", true, "t", 0, "<color=#ff000000>::::t::::</color>\n[error] 防沉迷结束\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture cap;
        if (c.error) tLog::LogError("防沉迷结束", c.tag);
        else tLog::Log("防沉迷结束", c.tag, c.lv);
        EXPECT_EQ(cap.text(), c.expected);
    }
}

TEST_F(TLogTest, ErrorsShowWhateverTheLevel) {
    // Below even level 0, so no plain line can pass.
    Global::LogLv = -5;
    eng::LogCapture cap;
    tLog::Log("hidden", "", 0);
    tLog::LogError(404, "");
    EXPECT_EQ(cap.text(), "[error] 404\n");
}

TEST_F(TLogTest, LevelIsCopiedOnceOnFirstUse) {
    // Must come before the first log call, which makes the copy.
    Global::LogLv = 3;
    eng::LogCapture cap;
    tLog::Log("detail", "", 3);
    EXPECT_EQ(tLog::LogLv, 3);
    Global::LogLv = 1;  // too late: the copy is made
    tLog::Log("detail again", "", 3);
    EXPECT_EQ(cap.text(), "detail\ndetail again\n");
}

TEST_F(TLogTest, EngineDebugLevelLetsDetailsThrough) {
    // tidemark.json "logLevel": "debug" or --log-level debug end up as the engine's level.
    eng::Log::SetLevel(eng::LogLevel::Debug);
    eng::LogCapture cap;
    tLog::Log("request sent", "", 3);
    EXPECT_EQ(cap.text(), "request sent\n");
    // The engine's Debug level raises the game's level to 3 on first use, which lets the level 3
    // line through.
    EXPECT_EQ(Global::LogLv, 3);
}

TEST_F(TLogTest, QuietEngineLevelSilencesPlainLinesButNotErrors) {
    eng::Log::SetLevel(eng::LogLevel::Error);
    eng::LogCapture cap;
    // Level 1 passes the game's own rule, so it is the engine's level that holds back both the tag
    // and the text.
    tLog::Log("plain", "tag", 1);
    tLog::LogError("broken", "");
    EXPECT_EQ(cap.text(), "[error] broken\n");
}
