// From a point's talk to its event or battle: the two buttons of each talk, the trial dispatcher's
// kept port and area, the "not open" box and the way back to the map after it.
#include "cardrun/SeaCardMysticalPersonUI.h"
#include "cards/CardEventChatUI.h"
#include "data/rows/world/MapConf.h"
#include "data/rows/world/PortConf.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/scene/RogueLikeCardSceneInitData.h"
#include "tests/cardrun/TrialFixture.h"

namespace {

// Plays a trial point from the tap on the map, through the talk, to what the chosen answer opens.
// Some tests skip the talk and call the frame's ShowPanel directly.
class TrialDispatchTest : public TrialTest {
protected:
    void SetUp() override {
        TrialTest::SetUp();
        Hub();
        Global::netMsger.reset();
        // The sample's first area: 32229 (enemy_1) and one event_1 port shown, the boss held back.
        Grid::TryTrainLoadInit();
        // The port that holds event_1 is looked up in the generated trial and not written down, so
        // the tests follow the placement. The area check keeps out ports of other areas.
        for (const auto& [port, what] : Grid::tryTrainbag->rogueLikeCardBag->eventDic)
            if (what == "event_1" && RogueLikeCardBag::AreaOfPort(port) == "15") event_ = port;
        // A fatal failure here stops the test before its body runs, so no test goes on with an
        // empty port id.
        ASSERT_FALSE(event_.empty());
        OpenMap(false);
    }
    static SeaCardMysticalPersonUI& Frame() { return *SeaCardMysticalPersonUI::GetInstance(); }
    // Gives null when there is no chat or no such part, so callers can poll it while the talk is
    // still being built.
    static eng::GameObject* ChatPart(const std::string& name) {
        eng::GameObject* chat = CardEventChatUI::HasInstance() ? CardEventChatUI::GetInstance()->NpcChat.get() : nullptr;
        return chat ? chat->FindDeep(name) : nullptr;
    }
    // Taps through the talk until its two buttons show; then taps the one labelled `label`.
    bool Answer(const std::string& label) {
        // At most 40 rounds of 0.3 s, about 12 seconds. Each round either finds the button row and
        // decides, or taps the background to move the talk on.
        for (int i = 0; i < 40; ++i) {
            eng::GameObject* row = ChatPart("2_Button");
            if (row && row->activeInHierarchy()) {
                for (const char* b : {"Button_1", "Button_2"}) {
                    eng::GameObject* g = ChatPart(b);
                    eng::GameObject* t = ChatPart(std::string(b) + "_Text");
                    auto* text = t ? t->GetComponent<eng::Text>() : nullptr;
                    // The button is chosen by its translated text, so a test names the answer it
                    // wants and does not depend on which side the button is on.
                    if (g && text && text->text() == LanguageUtil::get(label)) {
                        eng::Vec2 at;
                        if (!eng::testing::Harness::ScreenPointOf(g, at)) return false;
                        h->TapAt(at);
                        h->Step(2);
                        return true;
                    }
                }
                // The buttons are up but none has the wanted label. Further taps would not change
                // that, so the search ends here and does not use up the remaining rounds.
                return false;
            }
            if (eng::GameObject* bg = ChatPart("background_btn")) {
                eng::Vec2 at;
                if (eng::testing::Harness::ScreenPointOf(bg, at)) h->TapAt(at);
            }
            h->Wait(0.3f);
        }
        return false;
    }
    std::string event_;
};

TEST_F(TrialDispatchTest, LeavingATalkKeepsTheMapAndThePointTappable) {
    Map().OnPointTap(event_);
    // The declining answer: the talk ends, while the map stays open and the point can be tapped
    // again because it is not marked done.
    ASSERT_TRUE(Answer("Tid_1159"));
    h->Wait(0.5f);
    EXPECT_FALSE(ChatPart("2_Button") && ChatPart("2_Button")->activeInHierarchy());
    EXPECT_TRUE(Map().IsOpen());
    EXPECT_TRUE(ButtonOf(event_)->interactable);
    EXPECT_FALSE(Grid::tryTrainbag->rogueLikeCardBag->IsDone(event_));
}

TEST_F(TrialDispatchTest, AcceptingAnEventClosesTheMapAndOpensItsPanelForThePort) {
    Map().OnPointTap(event_);
    ASSERT_TRUE(Answer("Tid_1160"));
    // Three places must agree on the port once the event is accepted: the scene data, the frame's
    // kept id and the event row it looked up.
    EXPECT_EQ(PortSceneInitData::portTypeId, event_);
    EXPECT_FALSE(Map().IsOpen());
    EXPECT_FALSE(UIManager::GetSpecifiedUI("MonsterPoint"));
    EXPECT_EQ(Frame().portId, event_);
    ASSERT_TRUE(Frame().rlCardEventConf);
    EXPECT_EQ(Frame().rlCardEventConf->id, "event_1");
    // The same bag object as the trial's, not a copy, so what the panel changes lands in the
    // running trial.
    EXPECT_EQ(Frame().rogueLikeCardBag, Grid::tryTrainbag->rogueLikeCardBag);
    EXPECT_TRUE(UIManager::GetSpecifiedUI("2-1extract")) << "kind 1's trial panel";
}

TEST_F(TrialDispatchTest, AcceptingABattleCountsItMarksThePointDoneAndLoadsTheBattle) {
    const int tries = Grid::tryTrainbag->tryTrainNum;
    Map().OnPointTap("32229");
    ASSERT_TRUE(Answer("Tid_1161"));
    // The battle is counted and its point marked done on acceptance, before it has been fought.
    // The hand-over data must be in place by then too, since the next scene starts from it.
    EXPECT_EQ(Grid::tryTrainbag->tryTrainNum, tries + 1);
    EXPECT_EQ(Grid::tryTrainbag->cardBattleNum, 1);
    EXPECT_EQ(RogueLikeCardSceneInitData::cardBattleType, RogueLikeCardBattleType::RoadTrial);
    EXPECT_EQ(RogueLikeCardSceneInitData::enemyId, "enemy_1");
    EXPECT_EQ(PortSceneInitData::portTypeId, "32229");
    EXPECT_TRUE(Grid::tryTrainbag->rogueLikeCardBag->IsDone("32229"));
    EXPECT_EQ(LoadingSceneInitData::nextSceneName, "RogueLikeCard");
    // Being done does not take the port off the map's list yet.
    ASSERT_TRUE(Map().portsToShow);
    EXPECT_NE(std::find(Map().portsToShow->begin(), Map().portsToShow->end(), "32229"), Map().portsToShow->end())
        << "it completes on the map's next opening";
}

TEST_F(TrialDispatchTest, AKindWithoutATrialPanelIsMarkedDoneUncountedAndTheMapComesBack) {
    // Kind 6 has its own event row but no trial panel; 99 has no row at all and falls back to
    // event_1. Both must end in the same box.
    for (int kind : {6, 99}) {
        SCOPED_TRACE(kind);
        // The map is taken down first, so the check that it is open at the end can only pass if
        // the box's button brought it back.
        Map().Destrory();
        h->Step(1);
        const int tries = Grid::tryTrainbag->tryTrainNum, train = Grid::tryTrainbag->trainNum;
        // Both passes use the same port. Without clearing the list, the second would find it done
        // from the first and prove nothing.
        Grid::tryTrainbag->rogueLikeCardBag->RemoveEventPortList.clear();
        Frame().ShowPanel(static_cast<SticalPersonEventType>(kind), event_);
        // An unknown kind reads the first event's row.
        const std::string name = RoguelikecardeventConf::ById(kind == 6 ? "event_6" : "event_1", true)->name;
        EXPECT_EQ(BoxText(), "<<" + name + ">>事件暂未开放");
        EXPECT_EQ(Text("UI/ReminderUI(Clone)/frame/reminder_button_yes/Text"), SeaCardMysticalPersonUI::kGiveUpLabel);
        EXPECT_FALSE(UIManager::GetSpecifiedUI("CardEventA")) << "no background";
        ASSERT_TRUE(h->Tap("UI/ReminderUI(Clone)/frame/reminder_button_yes"));
        EXPECT_TRUE(Grid::tryTrainbag->rogueLikeCardBag->IsDone(event_));
        // Giving up such an event marks the port but leaves both counters as they were.
        EXPECT_EQ(Grid::tryTrainbag->tryTrainNum, tries);
        EXPECT_EQ(Grid::tryTrainbag->trainNum, train);
        EXPECT_TRUE(Map().IsOpen()) << "the way back";
        h->Wait(2);
    }
}

TEST_F(TrialDispatchTest, AStartEventIsKeyedToTheFirstPortAndAnEmptyPortKeepsThePrevious) {
    Map().Destrory();
    Frame().ShowPanel(SticalPersonEventType::addCard, "32229");
    EXPECT_EQ(Frame().portId, "32229");
    ASSERT_TRUE(Frame().mapconf);
    // The expected area takes two lookups: the port's row names a map row, and that row holds the
    // area.
    const std::string area = MapConf::ById(PortConf::ById("32229")->area)->area;
    EXPECT_EQ(Frame().mapconf->area, area);
    EXPECT_TRUE(UIManager::GetSpecifiedUI("1-1extract")) << "the free card's panel";
    // An empty port id means no new point: the frame keeps both the port and the map row from the
    // call before.
    Frame().ShowPanel(SticalPersonEventType::addCard, "");
    EXPECT_EQ(Frame().portId, "32229");
    ASSERT_TRUE(Frame().mapconf);
    EXPECT_EQ(Frame().mapconf->area, area);
}

}  // namespace
