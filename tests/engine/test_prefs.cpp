/*
 * Checks that preferences reach the disk as they are set and come back with their types. The store
 * is global, so the fixture resets it around each test and points it at a temporary directory,
 * where it keeps PlayerPrefs.json. Restart() drops what is in memory, so a value found after it
 * has come from the file. Some tests write that file themselves or make writes fail, then check
 * the log and what survived.
 */
#include "engine/platform/PlayerPrefs.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "tests/engine/TempDir.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = tmp.path;
        // An empty path would turn the file name below into "/PlayerPrefs.json", at the root of
        // the file system.
        ASSERT_FALSE(dir.empty());
        file = dir + "/PlayerPrefs.json";
        PlayerPrefs::ResetForTest();
        PlayerPrefs::Init(dir);
    }
    void TearDown() override {
        // The write fault is global too; cleared here, it cannot outlive a test that stopped at a
        // failed ASSERT.
        Files::SetWriteFaultForTest(std::nullopt);
        PlayerPrefs::ResetForTest();
    }
    // What a fresh start of the game would see.
    void Restart() {
        PlayerPrefs::ResetForTest();
        PlayerPrefs::Init(dir);
    }
    TempDir tmp;
    std::string dir, file;
};

TEST_F(PrefsTest, ValuesSurviveRestartWithTheirTypes) {
    PlayerPrefs::SetInt("slot", -3);
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    PlayerPrefs::SetFloat("volume", 0.7f);
    // A whole float must not turn into an int on its way through the file: GetFloat on an int
    // gives the default, which would be 9 below.
    PlayerPrefs::SetFloat("whole", 2.0f);
    PlayerPrefs::SetString("captain", "郑和");
    PlayerPrefs::SetString("empty", "");
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("slot"), -3);
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.7f);
    EXPECT_EQ(PlayerPrefs::GetFloat("whole", 9.0f), 2.0f);
    EXPECT_EQ(PlayerPrefs::GetString("captain"), "郑和");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "x"), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("never"));
    EXPECT_EQ(PlayerPrefs::GetInt("never", 42), 42);
}

TEST_F(PrefsTest, TypeMismatchGivesTheDefault) {
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 3.0f);
    PlayerPrefs::SetString("s", "5");
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.0f), -1.0f);

    // Values a hand-edited file may hold.
    ASSERT_TRUE(Files::WriteFileAtomic(file, R"({"big": 10000000000, "flag": true, "list": [1]})"));
    Restart();
    // 10000000000 is above the int maximum of 2147483647, so the default comes back and not a
    // truncated number.
    EXPECT_EQ(PlayerPrefs::GetInt("big", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("flag", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("list", "d"), "d");
    EXPECT_TRUE(PlayerPrefs::HasKey("flag"));

    LogCapture log;
    // JSON has no NaN, so the value is refused and its key is named in the log.
    PlayerPrefs::SetFloat("nan", std::nanf(""));
    EXPECT_FALSE(PlayerPrefs::HasKey("nan"));
    EXPECT_TRUE(log.Contains("nan")) << log.text();
}

TEST_F(PrefsTest, DeletesAreWrittenThrough) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("missing");
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    PlayerPrefs::DeleteAll();
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    // The emptied store still has its file, and the writes left no temporary file beside it.
    EXPECT_EQ(Files::ListDir(dir), std::vector<std::string>{"PlayerPrefs.json"});
}

TEST_F(PrefsTest, FailedWriteKeepsTheStoredFile) {
    PlayerPrefs::SetInt("gold", 100);
    Files::SetWriteFaultForTest(4);
    LogCapture log;
    PlayerPrefs::SetInt("gold", 200);
    EXPECT_TRUE(log.Contains(file)) << log.text();
    Files::SetWriteFaultForTest(std::nullopt);
    // Only a restart shows what the failed write left on disk: still 100.
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 100);
}

TEST_F(PrefsTest, BrokenFileIsKeptAsBadAndPrefsStartEmpty) {
    // Cut off inside the second value. "slot" is complete, yet nothing is taken from a file that
    // does not parse.
    const std::string broken = "{\"slot\": 2, \"name\": \"未完";
    ASSERT_TRUE(Files::WriteFileAtomic(file, broken));
    LogCapture log;
    Restart();
    EXPECT_TRUE(log.Contains(file)) << log.text();
    EXPECT_TRUE(log.Contains("line 1, column")) << log.text();
    EXPECT_FALSE(PlayerPrefs::HasKey("slot"));
    std::string aside;
    ASSERT_TRUE(Files::ReadFile(file + ".bad", aside));
    EXPECT_EQ(aside, broken);

    // The next write makes a new file and must leave the copy set aside as it was.
    PlayerPrefs::SetInt("slot", 3);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("slot"), 3);
    ASSERT_TRUE(Files::ReadFile(file + ".bad", aside));
    EXPECT_EQ(aside, broken);
}

}  // namespace
}  // namespace eng
