// The runner's save steps: a save and reload keeps the mid-game state's text byte for byte, a save
// file comes back in the home port, and the archive room and the autosave reach the server.
#include <string>

#include "engine/testing/Harness.h"
#include "shell/slots/ArchivesroomUI.h"
#include "tests/data/MidGameFixture.h"
#include "tests/shell/SlotsFixture.h"

namespace {

class SlotRunnerTest : public SlotsTest {
protected:
    int Run(const std::string& script) {
        eng::testing::ScriptRunner runner(*h);
        return runner.RunText(script, "slots");
    }
};

TEST_F(SlotRunnerTest, SaveReloadKeepsTheMidGameTextByteForByte) {
    ASSERT_EQ(midgame::Build(), "");
    Go("Port");
    const std::string before = *SLGameManager::GetDataStr();
    const auto running = Grid::userData;
    ASSERT_EQ(Run("save-reload\nexpect-scene Port\n"), 0);
    EXPECT_NE(Grid::userData, running) << "the state read back is installed";
    EXPECT_EQ(*SLGameManager::GetDataStr(), before);

    // A save file from disk comes back in the home port.
    const std::string file = dir.path + "/mid.json";
    ASSERT_TRUE(eng::Files::WriteFileAtomic(file, before));
    Grid::userData.reset();
    Go("Login");
    ASSERT_EQ(Run("load-save " + file + "\nexpect-scene Port\n"), 0);
    ASSERT_TRUE(Grid::userData);
    EXPECT_EQ(*SLGameManager::GetDataStr(), before);
    EXPECT_EQ(PortSceneInitData::portTypeId, "32221");

    // A refused text fails the script with the reader's line, and the game stays.
    ASSERT_TRUE(eng::Files::WriteFileAtomic(file, "{\"saveFormat\":99}"));
    const auto kept = Grid::userData;
    EXPECT_EQ(Run("load-save " + file + "\n"), 1);
    EXPECT_EQ(Grid::userData, kept);
}

TEST_F(SlotRunnerTest, TheArchiveRoomAndTheAutosaveReachTheServer) {
    RealServer();
    EXPECT_EQ(Run("archives\n"), 1) << "only in the port";
    NewGameInPort();
    ASSERT_EQ(Run("archives\n"
                  "expect-stack DataSL HeadUI PortLittleShip TeamInfo TeamAnim BackBtn\n"),
              0);
    ASSERT_EQ(Run("autosave\n"
                  "expect-server-slot 5 32221\n"),
              0);
    EXPECT_FALSE(SLGameManager::CheckData(-1));
    EXPECT_EQ(Run("expect-server-slot 5 32222\n"), 1);
    EXPECT_EQ(Run("expect-server-slot 2 32221\n"), 1) << "slot 2 is empty";
}

}  // namespace
