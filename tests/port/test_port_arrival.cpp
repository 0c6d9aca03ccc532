// The port's arrival: which arrivals upload the autosave and count, the upload's replies, the war's
// port battles on arrival and on the way back, the war's end by sections, and ports that cannot be
// entered.
#include "data/TimePause.h"
#include "explore/events/FinishEventUI.h"
#include "tests/port/PortFixture.h"
#include "world/PortUtil.h"
#include "world/events/BattleEvent.h"

namespace {

// Plays arrivals in the port from different scenes and watches three results: whether the autosave
// is uploaded, whether Global::InPortCount rises, and which talk or message appears. War puts the
// port on the war's list, which makes an arrival show the battle's talk instead, and EndBattle
// later takes finished ports and sections off again. The previous scene's name, the war flag and
// the count are static state, so tests must set them before arriving and reset them between cases.
class PortArrivalTest : public PortTest {
protected:
    // Replaces the event, the ports and the sections together, so a second call starts a fresh war
    // and keeps nothing of the last one.
    void War(std::vector<std::string> ports, std::vector<std::string> areas = {"1001"}) {
        User().rank.battleEvent = std::make_shared<BattleEvent>(std::string("battleevent_1"));
        User().rank.portOfBattle = std::move(ports);
        User().rank.areaOfBattle = std::move(areas);
    }
};

TEST_F(PortArrivalTest, TheFirstArrivalFromTheSeaUploadsAndEveryThirdAfterIt) {
    RealServer();
    NewGameInPort();  // from the title: neither uploads nor counts
    Settle();
    EXPECT_EQ(Global::InPortCount, 0);
    struct Step {
        const char* from;
        bool uploads;
        int count;
    };
    // An upload is due when the count before the arrival is 0 or 3, so the arrivals that bring it
    // to 1 and 4 upload. Battle and ShipBody come while it stands at 3 and neither raise it nor
    // take the upload that is due. Foreword_4 counts just as Main does.
    const Step steps[] = {{"Main", true, 1},   {"Main", false, 2},     {"Main", false, 3},     {"Battle", false, 3},
                          {"ShipBody", false, 3}, {"Main", true, 4}, {"Foreword_4", false, 5}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.from);
        // A new capture for each step, so that Uploads counts this arrival's upload and not those
        // of earlier steps.
        eng::LogCapture log;
        ASSERT_TRUE(Arrive(s.from));
        Settle();
        EXPECT_EQ(Uploads(log), s.uploads ? 1u : 0u);
        EXPECT_EQ(Global::InPortCount, s.count);
        EXPECT_FALSE(BusyUp()) << "the reply closes the upload's overlay";
        EXPECT_TRUE(BoxText().empty()) << BoxText();
    }
    // The log only shows what the game sent. This checks the other end, that slot 5 on the server
    // holds port 32221.
    ASSERT_EQ(Run("expect-server-slot 5 32221\n"), 0);
}

TEST_F(PortArrivalTest, APortAtWarShowsItsBattleTalkAndNeitherUploadsNorCounts) {
    RealServer();
    NewGameInPort();
    // This would be the first arrival from the sea and so upload, but the war comes first. The
    // count stays at 0, which leaves that upload for a later peaceful arrival.
    War({"32221"});
    eng::LogCapture log;
    ASSERT_TRUE(Arrive("Main"));
    Settle();
    EXPECT_EQ(Uploads(log), 0u);
    EXPECT_EQ(Global::InPortCount, 0);
    EXPECT_TRUE(Said("elsetalk_war_1_battle_begin_1"));

    // With no war under way for a listed port: an error line, no talk, still no upload.
    UIManager::Clear();
    User().rank.battleEvent.reset();
    eng::LogCapture broken;
    ASSERT_TRUE(Arrive("Main"));
    EXPECT_TRUE(broken.Contains("no war is under way"));
    EXPECT_FALSE(Said("elsetalk_war_1_battle_begin_1"));
    EXPECT_EQ(Global::InPortCount, 0);
}

TEST_F(PortArrivalTest, BackFromTheWarsBattleTheEndTalkPlaysNotTheStartAgain) {
    RealServer();
    NewGameInPort();
    // The second port shows that the battle's end strikes only the port that was fought for and
    // not the whole list.
    War({"32221", "32222"});
    // The port is still on the war's list, so this flag is what tells a return from its battle.
    // The arrival uses it up and leaves it false.
    PortSceneInitData::battleEvent = true;
    eng::LogCapture log;
    ASSERT_TRUE(Arrive("Battle"));
    Settle();
    EXPECT_FALSE(Said("elsetalk_war_1_battle_begin_1")) << "would start the battle just fought";
    EXPECT_TRUE(Said("elsetalk_war_1_battle_end_1"));
    EXPECT_EQ(User().rank.portOfBattle, std::vector<std::string>{"32222"});
    EXPECT_FALSE(PortSceneInitData::battleEvent);
    // A plain return from Battle does not count, but the end of a war's battle does. The count
    // goes from 0 to 1, and the first count uploads.
    EXPECT_EQ(Global::InPortCount, 1) << "the battle's end counts";
    EXPECT_EQ(Uploads(log), 1u);
    EXPECT_FALSE(BusyUp()) << "no overlay left once the reply is in";
}

TEST_F(PortArrivalTest, TheWarsEndTalkInPortGivesBackTheLevelItHolds) {
    RealServer();
    NewGameInPort();
    std::vector<std::string> finished;
    // Takes the place of the war's end panel, so ending the war only notes the id.
    FinishEventUI::start = [&](const std::string& id, bool) { finished.push_back(id); };
    // A port still at war after this one, then the last one, whose talk opens the war's end.
    for (const std::vector<std::string>& ports : {std::vector<std::string>{"32221", "32222"}, {"32221"}}) {
        SCOPED_TRACE(ports.size());
        War(ports);
        // Needed in each round, because the arrival before has cleared the flag.
        PortSceneInitData::battleEvent = true;
        ASSERT_TRUE(Arrive("Battle"));
        Settle();
        ASSERT_TRUE(Said("elsetalk_war_1_battle_end_1"));
        EXPECT_EQ(TimePause::GetCount(), 1) << "the talk holds one level while it is up";
        // Taps until the talk is gone, however many lines it has. The limit of 12 makes a talk
        // that never closes fail the next check instead of hanging the test.
        for (int i = 0; i < 12 && UIManager::GetSpecifiedUI("NpcChat"); ++i) {
            h->Tap("UI/NpcChat(Clone)/background_btn");
            h->Step(2);
        }
        ASSERT_FALSE(UIManager::GetSpecifiedUI("NpcChat"));
        EXPECT_EQ(TimePause::GetCount(), 0) << "game time runs in the port again";
    }
    // Two rounds but one entry: the first still had 32222 at war, and only the second emptied the
    // list.
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(PortArrivalTest, EachWarEndRemovesAtMostOneFinishedSectionAndTheLastOpensTheEndPanel) {
    NewGameInPort();
    const auto a = PortUtil::GetAllPortOfArea("1001");
    const auto b = PortUtil::GetAllPortOfArea("1002");
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    std::vector<std::pair<std::string, bool>> finished;
    FinishEventUI::start = [&](const std::string& id, bool ok) { finished.emplace_back(id, ok); };
    // A still holds a port, B is done: B goes.
    War({a.front()}, {"1001", "1002"});
    // A section is finished when none of its ports is left in portOfBattle. 1001 comes first but
    // still holds one, so the search has to go past it to find 1002.
    Port()->EndBattle();
    EXPECT_EQ(User().rank.areaOfBattle, std::vector<std::string>{"1001"});
    EXPECT_TRUE(finished.empty());
    // A's last port done: A goes and the war's end panel opens.
    User().rank.portOfBattle.clear();
    // Only 1001 is left from the call above. Removing it empties the section list, and that is
    // what opens the end panel.
    Port()->EndBattle();
    EXPECT_TRUE(User().rank.areaOfBattle.empty());
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].first, User().rank.battleEvent->GetConf()->finishedEvent);
    EXPECT_TRUE(finished[0].second);
    // Both done at once: only the first goes per call.
    War({}, {"1001", "1002"});
    Port()->EndBattle();
    EXPECT_EQ(User().rank.areaOfBattle, std::vector<std::string>{"1002"});
}

TEST_F(PortArrivalTest, AnUploadsRefusalShowsItsMessageAndLeavesNoOverlay) {
    struct Case {
        std::vector<std::string> serverArgs;  // none: nothing listens
        const char* text;
    };
    // Each way to fail has its own message: a 301 from the server gives error_24, a 404 gives
    // error_25, and no server at all gives error_26.
    const Case cases[] = {{{"--fail", "UploadSaves=status:301"}, "error_24"},
                          {{"--fail", "UploadSaves=status:404"}, "error_25"},
                          {{}, "error_26"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (!c.serverArgs.empty()) {
            RealServer(c.serverArgs);
        } else {
            RealServer();
            server.reset();  // signed in, then the server goes away: the port is refused
        }
        NewGameInPort();
        ASSERT_TRUE(Arrive("Main"));
        ASSERT_TRUE(Until([&] { return !BoxText().empty(); }));
        EXPECT_EQ(BoxText(), Tx(c.text));
        EXPECT_FALSE(BusyUp());
        CloseBox();
        // The count is static and now stands at 1. Left there, the next case's arrival would be
        // the second one, upload nothing and never show a message.
        Global::InPortCount = 0;
        Go("Login");
    }
}

TEST_F(PortArrivalTest, APortTheTablesLackOrNoSectionSendsTheGameToTheTitle) {
    RealServer();
    NewGameInPort();
    {
        eng::LogCapture log;
        PortSceneInitData::portTypeId = "99999";
        Go("Login");  // settles wherever the broken arrival leads
        LoadingSceneManager::LoadingScene("Port");
        // Written after the LoadingScene call so that the port takes this for an arrival from the
        // sea, the kind that would otherwise upload and count.
        LoadingSceneInitData::preSceneName = "Main";
        // The scene is already Login before the load begins, so its name alone proves nothing. A
        // previous scene of Port shows that the game went into the port and was sent back.
        ASSERT_TRUE(h->StepUntil([&] { return h->sceneName() == "Login" && LoadingSceneInitData::preSceneName == "Port"; }, 1200));
        EXPECT_TRUE(log.Contains("cannot enter port \"99999\""));
        EXPECT_EQ(Uploads(log), 0u);
        EXPECT_EQ(Global::InPortCount, 0);
    }
    {
        eng::LogCapture log;
        PortSceneInitData::portTypeId = "32221";
        // The port id is a known one this time, so the missing section is the only reason to turn
        // the arrival away.
        Grid::map.reset();
        LoadingSceneManager::LoadingScene("Port");
        LoadingSceneInitData::preSceneName = "Main";
        ASSERT_TRUE(h->StepUntil([&] { return h->sceneName() == "Login" && LoadingSceneInitData::preSceneName == "Port"; }, 1200));
        EXPECT_TRUE(log.Contains("no section loaded"));
        EXPECT_EQ(Uploads(log), 0u);
    }
}

}  // namespace
