// The trial hub: what the scene opens at its entry, the main menu's new run, continue and back
// with slot "6" on a stand-in, the map's saves, and a downloaded state the game cannot use.
#include <nlohmann/json.hpp>

#include "cardrun/RoadTrialSceneManager.h"
#include "engine/core/Log.h"
#include "shell/slots/DataSLController.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/JudgeUI.h"
#include "tests/cardrun/TrialFixture.h"

namespace {

using nlohmann::json;

const char* kMenu = "UI/CardMainInterface(Clone)";

// Builds the summary of a saved run: whether there is one to continue, and in which area. A
// default CardMiniSave stands for a summary without such a run.
CardMiniSave Mini(bool inherit, const char* area) {
    CardMiniSave m;
    m.inherit = inherit;
    m.area = area;
    return m;
}

class TrialHubTest : public TrialTest {
protected:
    // A saved trial: a run in area 16 at 33 HP, one unlock, some progress.
    std::string SavedTrial() {
        TryTrainbag& t = Run("16", {"enemy_5", "event_2", "enemy_60"}, 1);
        Shown({P(1)});
        // The odd values serve as marks: 33 HP tells the saved run from a new one, while card_3, 7
        // and 12 show whether progress came over from the download.
        t.rogueLikeCardBag->curhp = 33;
        t.lockCardIdList = {"card_3"};
        t.trainNum = 7;
        t.tryTrainNum = 12;
        // The text must be made before the reset, because t refers into the object that the reset
        // lets go. After it, any trial a test finds came from the hub or the download.
        std::string text = StateText(t);
        Grid::tryTrainbag.reset();
        return text;
    }
    // Taps the middle of the action on a part found by object, for boxes that have no fixed path
    // in the tests. It answers false if the part is missing or has no point on the screen.
    bool TapObject(eng::GameObject* go) {
        eng::Vec2 at;
        if (!go || !eng::testing::Harness::ScreenPointOf(go, at)) return false;
        h->TapAt(at);
        h->Step(2);
        return true;
    }
    bool TapJudge(bool yes) {
        if (!JudgeUI::HasInstance() || !JudgeUI::GetInstance()->GetJudgeUI()) return false;
        return TapObject(JudgeUI::GetInstance()->GetJudgeUI()->FindDeep(yes ? "judge_button_yes" : "judge_button_no"));
    }
    // Empty text when no box is open, so a comparison fails plainly and does not crash.
    static std::string JudgeText() {
        eng::GameObject* box = JudgeUI::HasInstance() ? JudgeUI::GetInstance()->GetJudgeUI() : nullptr;
        eng::GameObject* t = box ? box->FindDeep("judge_box_text") : nullptr;
        auto* text = t ? t->GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "";
    }
    static bool MenuOpen() { return UIManager::GetSpecifiedUI("CardMainInterface") != nullptr; }
    static bool MapOpen() { return CardMapUI::HasInstance() && CardMapUI::GetInstance()->IsOpen(); }
    // The summaries of the uploads so far.
    std::vector<json> Uploads() {
        // The summary is JSON packed as a string inside the request's JSON, hence the two parses.
        // Requests of other kinds are skipped, and the order of sending is kept.
        std::vector<json> out;
        for (const auto& r : fake->requests())
            if (r.message == "UploadSaves") out.push_back(json::parse(json::parse(r.text)["minidata"].get<std::string>()));
        return out;
    }
};

TEST_F(TrialHubTest, WithoutASummaryContinueIsOffAndANewRunNeedsNoDownload) {
    Stand("", MiniText(false, nullptr));
    Hub();
    ASSERT_TRUE(MenuOpen());
    // With no summary there is nothing to continue, so the second button is off while a new run
    // can still be started.
    EXPECT_FALSE(Interactable("CardMainInterface", "Button_2"));
    EXPECT_TRUE(Interactable("CardMainInterface", "Button_1"));
    ASSERT_TRUE(h->Tap(std::string(kMenu) + "/Button_1"));
    ASSERT_TRUE(Grid::tryTrainbag);
    EXPECT_TRUE(Grid::tryTrainbag->lockCardIdList.empty());
    EXPECT_EQ(Grid::tryTrainbag->trainNum, 0);
    ASSERT_TRUE(SLGameManager::miniSaveData6);
    EXPECT_FALSE(SLGameManager::miniSaveData6->area);
    EXPECT_EQ(RoadTrialInitData::RoadTrialId, RoadTrialId::map);
    EXPECT_TRUE(MenuOpen()) << "the start panel opens over the menu";
    Settle();
    // Counted after settling, so a download sent late would be noticed too.
    EXPECT_EQ(Count("DownloadSaves"), 0);
}

TEST_F(TrialHubTest, ANewRunAfterAFinishedOneDownloadsWithoutAskingAndKeepsTheProgress) {
    Stand(SavedTrial(), MiniText(true, "16"));
    // A summary exists but names no run: there is nothing to lose, so no question is asked, yet
    // the download is still needed for the unlocks and counters.
    SLGameManager::miniSaveData6 = CardMiniSave{};
    Hub();
    ASSERT_TRUE(h->Tap(std::string(kMenu) + "/Button_1"));
    EXPECT_FALSE(JudgeUI::HasInstance() && JudgeUI::GetInstance()->GetJudgeUI());
    Settle();
    EXPECT_EQ(Count("DownloadSaves"), 1);
    ASSERT_TRUE(Grid::tryTrainbag);
    EXPECT_EQ(Grid::tryTrainbag->lockCardIdList, L{"card_3"});
    EXPECT_EQ(Grid::tryTrainbag->trainNum, 7);
    EXPECT_EQ(Grid::tryTrainbag->tryTrainNum, 12);
    const auto& run = Grid::tryTrainbag->rogueLikeCardBag;
    // Either no run yet or one with other HP is accepted; 33 would mean the saved run had been
    // taken over.
    EXPECT_TRUE(!run || run->curhp != 33) << "the saved run is not continued";
    EXPECT_FALSE(MenuOpen()) << "closed once the download is in";
}

TEST_F(TrialHubTest, ANewRunOverASavedOneAsksFirst) {
    Stand(SavedTrial(), MiniText(true, "16"));
    // The summary now says that a run can be continued, so a new run would drop it. That is what
    // brings up the question.
    SLGameManager::miniSaveData6 = Mini(true, "16");
    Hub();
    EXPECT_TRUE(Interactable("CardMainInterface", "Button_2"));
    ASSERT_TRUE(h->Tap(std::string(kMenu) + "/Button_1"));
    ASSERT_TRUE(JudgeUI::HasInstance() && JudgeUI::GetInstance()->GetJudgeUI());
    EXPECT_EQ(JudgeText(), CardMainInterfaceUI::kRestartAsk);
    // No: nothing changes.
    ASSERT_TRUE(TapJudge(false));
    Settle();
    // Answering No must leave everything alone: no request, the same summary, and the menu still
    // there for the second try below.
    EXPECT_EQ(Count("DownloadSaves"), 0);
    EXPECT_TRUE(SLGameManager::miniSaveData6->inherit);
    EXPECT_TRUE(MenuOpen());
    EXPECT_FALSE(JudgeUI::GetInstance()->GetJudgeUI());
    // Yes: the box goes, the menu waits for the download, the saved run is dropped.
    ASSERT_TRUE(h->Tap(std::string(kMenu) + "/Button_1"));
    ASSERT_TRUE(TapJudge(true));
    EXPECT_FALSE(JudgeUI::GetInstance()->GetJudgeUI());
    // The box goes at once, but the menu stays until the download has come in. Progress is then
    // taken from it, and the run with 33 HP is not.
    EXPECT_TRUE(MenuOpen());
    Settle();
    EXPECT_EQ(Count("DownloadSaves"), 1);
    EXPECT_EQ(Grid::tryTrainbag->lockCardIdList, L{"card_3"});
    const auto& run = Grid::tryTrainbag->rogueLikeCardBag;
    EXPECT_TRUE(!run || run->curhp != 33);
}

TEST_F(TrialHubTest, ContinueOpensTheSavedAreaAnimatedAndSavesAgainAtOnce) {
    Stand(SavedTrial(), MiniText(true, "16"));
    SLGameManager::miniSaveData6 = Mini(true, "16");
    Hub();
    ASSERT_TRUE(h->Tap(std::string(kMenu) + "/Button_2"));
    // The busy sign must be up right after the tap, before any reply has been handled, and gone
    // once the traffic has settled.
    EXPECT_TRUE(BusyUp());
    Settle();
    EXPECT_FALSE(BusyUp());
    ASSERT_TRUE(MapOpen());
    EXPECT_FALSE(MenuOpen());
    EXPECT_TRUE(CardMapUI::GetInstance()->openFlag);
    EXPECT_EQ(Grid::tryTrainbag->curAreaId, "16");
    EXPECT_EQ(Grid::tryTrainbag->rogueLikeCardBag->curhp, 33);
    const std::vector<json> ups = Uploads();
    // Exactly one upload, sent by the map as it opens and not by a tap.
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0], (json{{"inherit", true}, {"area", "16"}}));
    EXPECT_FALSE(CardMapUI::GetInstance()->autoSave) << "the autosave's reply clears the mark";
    EXPECT_TRUE(MapOpen()) << "and nothing else";
    h->Wait(3);
    // The saved state listed only P(1) as shown; after the opening has had three seconds to play,
    // both points stand on the map.
    EXPECT_EQ(CardMapUI::GetInstance()->PointPorts(), (L{P(0), P(1)}));
}

TEST_F(TrialHubTest, AnEmptySaveTextGivesAFreshTrial) {
    Stand("", MiniText(false, nullptr));
    SLGameManager::miniSaveData6 = Mini(true, "16");
    // A trial with another unlock is already in memory. The empty unlock list at the end shows
    // that it was replaced by a new one and not merged or kept.
    Grid::tryTrainbag = std::make_shared<TryTrainbag>();
    Grid::tryTrainbag->lockCardIdList = {"card_9"};
    Hub();
    ASSERT_TRUE(h->Tap(std::string(kMenu) + "/Button_2"));
    Settle();
    ASSERT_TRUE(Grid::tryTrainbag);
    EXPECT_TRUE(Grid::tryTrainbag->lockCardIdList.empty());
    EXPECT_EQ(Grid::tryTrainbag->trainNum, 0);
}

TEST_F(TrialHubTest, TheBackButtonSavesClosesTheMapAndOpensTheMenuEvenAfterALostAutosave) {
    Stand("", MiniText(false, nullptr));
    Hub();
    Run("16", {"enemy_5", "event_2"}, 0);
    Shown({P(0), P(1)});
    CardMapUI::GetInstance()->InitCardMapUI(false);
    Settle();
    h->Wait(2);
    // The reply of an earlier autosave never came.
    CardMapUI::GetInstance()->autoSave = true;
    ASSERT_TRUE(h->Tap("UI/CardMap(Clone)/top/Button_4"));
    Settle();
    const std::vector<json> ups = Uploads();
    // Opening the map sent the first upload, the back button the second, so the second is the one
    // to compare.
    ASSERT_EQ(ups.size(), 2u);
    EXPECT_EQ(ups[1], (json{{"inherit", true}, {"area", "16"}}));
    EXPECT_FALSE(MapOpen());
    EXPECT_TRUE(MenuOpen());
    // The local run is dropped once the save is through, and the hand-over value points to the
    // menu, so the next entry does not look for a map.
    EXPECT_FALSE(Grid::tryTrainbag->rogueLikeCardBag) << "the run stays only on the server";
    EXPECT_EQ(RoadTrialInitData::RoadTrialId, RoadTrialId::main);
}

TEST_F(TrialHubTest, AFailedDownloadLeavesTheMenuUsable) {
    FakeServer();
    // The transport succeeds with 200 while the game's own reply carries 600, so the failure has
    // to be noticed in the reply and not in the connection.
    fake->SetScript([this](const FakeGameServer::Request&) { return FakeGameServer::Answer{200, fake->Reply(600)}; });
    SLGameManager::miniSaveData6 = CardMiniSave{};
    Hub();
    ASSERT_TRUE(h->Tap(std::string(kMenu) + "/Button_1"));
    Settle();
    EXPECT_EQ(BoxText(), LanguageUtil::get("IOSerror_2"));
    EXPECT_FALSE(BusyUp());
    CloseBox();
    EXPECT_TRUE(MenuOpen());
    EXPECT_TRUE(Interactable("CardMainInterface", "Button_1"));
    ASSERT_TRUE(h->Tap(std::string(kMenu) + "/Button_1"));
    Settle();
    // The second request shows that the failed one left no state behind that would block another
    // try.
    EXPECT_EQ(Count("DownloadSaves"), 2);
}

TEST_F(TrialHubTest, TheEntryOpensWhatTheHandOverAsksFor) {
    // Back from a won battle: the map, animated not.
    Run("16", {"enemy_5", "event_2"}, 1);
    Shown({P(1)});
    RoadTrialInitData::RoadTrialId = RoadTrialId::map;
    Go("TryTrainScene");
    EXPECT_TRUE(MapOpen());
    // Coming back to the map opens it without the animation that Continue uses, where this flag is
    // true.
    EXPECT_FALSE(CardMapUI::GetInstance()->openFlag);
    EXPECT_FALSE(MenuOpen());
    EXPECT_TRUE(Grid::roadTrialSceneManager.get());
    EXPECT_TRUE(Grid::roadTrialSceneManager->dataSLController);

    // The map asked for with no trial state: the menu, with an error line.
    Go("Login");
    Grid::tryTrainbag.reset();
    RoadTrialInitData::RoadTrialId = RoadTrialId::map;
    // The capture has to exist before the scene is entered, because the line is written during the
    // entry.
    eng::LogCapture log;
    Go("TryTrainScene");
    EXPECT_TRUE(log.Contains("no trial state")) << log.text();
    EXPECT_TRUE(MenuOpen());
    EXPECT_FALSE(MapOpen());
}

// A state is refused whole: if one part does not fit, neither the trial in memory nor the summary
// may change, and the player gets a box while the log names the cause.
TEST_F(TrialHubTest, ADownloadedStateThatDoesNotFitIsRefusedWhole) {
    struct Case {
        const char* name;
        std::function<void(TryTrainbag&)> spoil;
        const char* why;
    };
    // Each case spoils one thing in a state that is otherwise the same, so the logged reason can
    // be tied to that one change.
    const std::vector<Case> cases = {
        {"an area off the list", [](TryTrainbag& t) { t.curAreaId = "99"; }, "no trial area"},
        {"no port row", [](TryTrainbag& t) { t.rogueLikeCardBag->eventDic["77777"] = "enemy_5"; }, "is no \"port\" row"},
        {"an unknown entry", [](TryTrainbag& t) { t.rogueLikeCardBag->eventDic["40101"] = "enemy_999"; }, "the trial tables lack"},
        {"a port without a cell", [](TryTrainbag& t) { t.eventPosDic.erase("40102"); }, "has no cell"},
        {"a cell off the board", [](TryTrainbag& t) { t.eventPosDic["40101"] = {20, 10}; }, "off the board"},
    };
    Hub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TryTrainbag& t = Run("16", {"enemy_5", "event_2", "enemy_60"}, 0);
        c.spoil(t);
        // The text is taken while t still refers to the live trial; the assignment below puts
        // another object in its place.
        const std::string text = StateText(t);
        auto before = std::make_shared<TryTrainbag>();
        // An empty trial kept by pointer. Comparing pointers afterwards shows that the object
        // itself was left in place, not just that its contents look alike.
        Grid::tryTrainbag = before;
        // Area 15 here against 16 in the download, so an overwritten summary would show.
        SLGameManager::miniSaveData6 = Mini(true, "15");
        eng::LogCapture log;
        // The callback is called directly with a reply that reports success, so the refusal can
        // only come from the contents of the state.
        DataSLController::DownloadCardSaveCallback(
            {{"code", {{"code", "100"}}}, {"data", {{"saveStr", text}, {"miniStr", MiniText(true, "16")}, {"slot", "6"}}}}, true);
        EXPECT_EQ(BoxText(), LanguageUtil::get("Tid_1202"));
        EXPECT_TRUE(log.Contains(c.why)) << log.text();
        EXPECT_EQ(Grid::tryTrainbag, before);
        EXPECT_EQ(SLGameManager::miniSaveData6->area, "15");
        EXPECT_TRUE(MenuOpen());
        // Closed before the next case, so its box text is not read from this one.
        CloseBox();
    }
}

// The same button is tapped twice: No keeps the map open and leaves the button working, Yes closes
// both the box and the map.
TEST_F(TrialHubTest, GivingUpAsksAndThenClosesTheMap) {
    Hub();
    Global::netMsger.reset();
    Run("16", {"enemy_5", "event_2"}, 0);
    Shown({P(0), P(1)});
    CardMapUI::GetInstance()->InitCardMapUI(false);
    h->Wait(2);
    ASSERT_TRUE(h->Tap("UI/CardMap(Clone)/top/Button_3"));
    EXPECT_EQ(JudgeText(), LanguageUtil::get("Tid_1231"));
    ASSERT_TRUE(TapJudge(false));
    EXPECT_TRUE(MapOpen());
    ASSERT_TRUE(h->Tap("UI/CardMap(Clone)/top/Button_3"));
    ASSERT_TRUE(TapJudge(true));
    EXPECT_FALSE(MapOpen());
    EXPECT_FALSE(JudgeUI::GetInstance()->GetJudgeUI());
}

}  // namespace
