// The trial map: when its points appear and how they animate, where they stand, their icons, the
// mask, the boss rule, the next area, the tip, and closing the map by identity.
#include <cmath>
#include <set>
#include <tuple>

#include "cards/TrialHooks.h"
#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/ReminderUI.h"
#include "tests/cardrun/TrialFixture.h"

namespace {

// Puts a trial run into a chosen area with chosen port events and a number of ports already done,
// opens the map on it and checks the screen as the harness clock moves on. The run in
// Grid::tryTrainbag supplies the done list, the shown ports and their cells, while the map's own
// portsToShow names the ports that have to animate. Points are built from that state when the map
// opens, so a test that changes it closes the map with Destrory and opens it again. The timed
// steps run only while the harness waits or steps.
class TrialMapTest : public TrialTest {
protected:
    void SetUp() override {
        TrialTest::SetUp();
        Hub();
        // No server here: each opening's upload says so and clears its mark.
        Global::netMsger.reset();
    }
};

// The done points come at 0.5 s, the two open ones at 1.0 s and 1.5 s, and the mask goes at 2.5 s.
// The last two mask checks, at about 2.4 s and 2.6 s, stand on either side of that moment.
TEST_F(TrialMapTest, AnOpeningShowsDonePointsFirstThenTheOpenOnesOneByOneAndDropsTheMaskAfterTheLast) {
    Run("16", {"enemy_5", "event_2", "event_3", "enemy_6", "event_7", "enemy_60"}, 3, {});
    // Only the ports listed here get an open point. P(5) is part of the run but not listed, which
    // is what the last check relies on.
    Grid::tryTrainbag->curExecuteEvent = {P(3), P(4)};
    // No queued ports are left over, so the order seen below comes from the done ports and the
    // shown ones alone.
    Map().portsToShow.reset();
    Map().InitCardMapUI(true);
    EXPECT_TRUE(MaskUp());
    EXPECT_TRUE(Points().empty());
    h->Wait(0.5f);
    // One more frame, so that a step due at exactly 0.5 s has run however the frame times round.
    h->Step(1);
    EXPECT_EQ(Points(), (L{P(0), P(1), P(2)}));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(StateOf(P(i)), "MonsterPoint0") << i;
    h->Wait(0.5f);
    EXPECT_EQ(Points(), (L{P(0), P(1), P(2), P(3)}));
    EXPECT_EQ(StateOf(P(3)), "MonsterPoint3");
    h->Wait(0.5f);
    EXPECT_EQ(Points().size(), 5u);
    EXPECT_TRUE(MaskUp());
    h->Wait(0.9f);
    EXPECT_TRUE(MaskUp()) << "the mask stays until 1 s after the last point";
    h->Wait(0.2f);
    EXPECT_FALSE(MaskUp());
    EXPECT_FALSE(NextShown()) << "open points left";
    // The boss is not shown, so it has no point.
    EXPECT_FALSE(Map().PointOf(P(5)));
}

// Four states tell the points apart: MonsterPoint1 for one done earlier, MonsterPoint0 for one
// just done, MonsterPoint4 for an open one that was already there and MonsterPoint3 for a newly
// revealed one.
TEST_F(TrialMapTest, AfterAnEventOnlyThePointsDoneOrRevealedMeanwhileAnimate) {
    // P0 done earlier; P1 done in the event, which revealed P3 and P4; P2 was shown all along.
    Run("16", {"enemy_5", "event_2", "event_3", "enemy_6", "event_7", "event_8"}, 2);
    Shown({P(2), P(3), P(4)});
    // The queue mixes the port just done with the two it revealed. P(0) and P(2) are left out of
    // it, so they have to appear without animating.
    Map().portsToShow = L{P(1), P(3), P(4)};
    Map().InitCardMapUI(false);
    h->Step(1);
    EXPECT_EQ(Points(), (L{P(0), P(1), P(2)})) << "the done ones and the still point at once";
    EXPECT_EQ(StateOf(P(0)), "MonsterPoint1");
    EXPECT_EQ(StateOf(P(1)), "MonsterPoint0");
    EXPECT_EQ(StateOf(P(2)), "MonsterPoint4");
    // One step for the completed point: the revealed ones at 1.0 s and 1.5 s.
    h->Wait(0.9f);
    EXPECT_EQ(Points().size(), 3u);
    // The clock now stands at about 1.05 s, just past the first revealed point and well before the
    // second.
    h->Wait(0.15f);
    EXPECT_EQ(Points().size(), 4u);
    EXPECT_EQ(StateOf(P(3)), "MonsterPoint3");
    h->Wait(0.5f);
    EXPECT_EQ(Points().size(), 5u);
    EXPECT_EQ(StateOf(P(4)), "MonsterPoint3");
    // The last point came at 1.5 s, so the mask is due at 2.5 s; this wait ends at about 2.65 s.
    h->Wait(1.1f);
    EXPECT_FALSE(MaskUp());
    // The queue must be emptied, not unset: the next line reads through it.
    ASSERT_TRUE(Map().portsToShow);
    EXPECT_TRUE(Map().portsToShow->empty()) << "emptied once the placing is over";
}

TEST_F(TrialMapTest, PointsStandOnTheirCellsInFloatWithTheIconOfTheirKind) {
    Run("16", {"event_10", "event_5", "event_6", "event_7", "event_2", "enemy_60", "enemy_5"}, 0,
        {"40101", "40102", "40103", "40104", "40105", "40106", "40107"});
    // Cells of both column kinds, and one whose float position is not a whole number.
    Grid::tryTrainbag->eventPosDic["40101"] = {0, 10};
    Grid::tryTrainbag->eventPosDic["40102"] = {20, 80};
    Grid::tryTrainbag->eventPosDic["40103"] = {80, 90};
    OpenMap(false);
    struct Case {
        const char* port;
        float x, y;
        const char* icon;
    };
    // A cell maps to x = 4.1 * cell.x - 150 and y = 4.1 * cell.y + 80. For 40102 at {20, 80} that
    // is 82 - 150 = -68 and 328 + 80 = 408.
    for (const Case& c : {Case{"40101", -150, 121, "CE_4new"}, Case{"40102", -68, 408, "CE_5new"}, Case{"40103", 178, 449, "CE_5new"}}) {
        SCOPED_TRACE(c.port);
        eng::GameObject* b = Map().PointOf(c.port)->FindDeep("MonsterPoint0");
        const eng::Vec3 at = b->transform()->localPosition();
        // A small tolerance, because 4.1 has no exact binary form and the product can miss the
        // whole number by a little.
        EXPECT_NEAR(at.x, c.x, 1e-3);
        EXPECT_NEAR(at.y, c.y, 1e-3);
    }
    // This cell is the one the run gave the port, so the expected position is worked out from it
    // instead of being written down.
    const eventPos* odd = Grid::tryTrainbag->eventPosDic.get("40104");
    eng::GameObject* b4 = Map().PointOf("40104")->FindDeep("MonsterPoint0");
    EXPECT_FLOAT_EQ(b4->transform()->localPosition().x, 4.1f * odd->x - 150.0f);
    EXPECT_FLOAT_EQ(b4->transform()->localPosition().y, 4.1f * odd->y + 80.0f);

    auto* icons = Map().cardIconManager.get();
    ASSERT_TRUE(icons);
    // The ports pair by position with the events given to Run: event_10 gets CE_4new, event_5 to
    // event_7 share CE_5new, event_2 gets CE_3new, enemy_60 CE_2new and enemy_5 CE_1new.
    for (const auto& [port, icon] : std::vector<std::pair<std::string, std::string>>{
             {"40101", "CE_4new"}, {"40102", "CE_5new"}, {"40103", "CE_5new"}, {"40104", "CE_5new"},
             {"40105", "CE_3new"}, {"40106", "CE_2new"}, {"40107", "CE_1new"}}) {
        auto* img = Map().PointOf(port)->FindDeep("MonsterPoinA")->GetComponent<eng::Image>();
        ASSERT_TRUE(img->sprite) << port;
        // Compared with the sprite from the map's own icon manager, so the right icon loaded from
        // elsewhere would not do.
        EXPECT_EQ(img->sprite, icons->Get(icon)) << port << " " << icon;
    }
}

// P(0) is the boss, P(1) an event and P(2) a fight. The map is built three times, with one, two
// and then all three of them done.
TEST_F(TrialMapTest, TheBossWaitsUntilItIsTheAreasLastOpenPointAndThenTheNextAreaIsOffered) {
    // The other open point is not even shown: it still counts.
    Run("16", {"enemy_60", "event_2", "enemy_5"}, 1);
    Shown({P(0)});
    // Assigned, not appended: whatever Run marked as done is replaced, so the boss is open again
    // and only P(2) counts as done.
    Grid::tryTrainbag->rogueLikeCardBag->RemoveEventPortList = {P(2)};
    OpenMap(false);
    ASSERT_TRUE(Map().PointOf(P(0)));
    Map().OnPointTap(P(0));
    EXPECT_EQ(BoxText(), LanguageUtil::get(CardMapUI::kBossRefused));
    EXPECT_FALSE(ButtonOf(P(0))->interactable) << "off until the map is next built";
    // Time alone must not turn the button back on, so the check is repeated half a second later.
    h->Wait(0.5f);
    EXPECT_FALSE(ButtonOf(P(0))->interactable);
    CloseBox();

    // Its last other point done: the boss's talk plays instead of the box.
    Grid::tryTrainbag->rogueLikeCardBag->RemoveEventPortList.push_back(P(1));
    // The refused button stays off for the life of this build, so the map has to be rebuilt before
    // the boss can be tapped again.
    Map().Destrory();
    OpenMap(false);
    EXPECT_TRUE(ButtonOf(P(0))->interactable);
    EXPECT_FALSE(NextShown());
    Map().OnPointTap(P(0));
    EXPECT_EQ(BoxText(), "");
    // The second argument asks for the trial's version of the battle row.
    EXPECT_EQ(Global::PortBuildPeople[1], Roguelikecardbattleconf::ById("enemy_60", true)->name) << "the battle row names the speaker";

    // The boss done: the way on.
    Grid::tryTrainbag->rogueLikeCardBag->RemoveEventPortList.push_back(P(0));
    Map().Destrory();
    OpenMap(false);
    EXPECT_TRUE(NextShown());
}

TEST_F(TrialMapTest, TheNextAreaIsEnteredAndTheLastAreaOffersNone) {
    Grid::TryTrainLoadInit();
    TryTrainbag& t = *Grid::tryTrainbag;
    // Every port of the area is marked done, boss included, because one open port would hold the
    // next area back.
    for (const std::string& port : t.rogueLikeCardBag->GetPortByArea("15")) t.rogueLikeCardBag->RemoveEventPortList.push_back(port);
    t.curExecuteEvent.clear();
    OpenMap(false);
    ASSERT_TRUE(NextShown());
    Map().UpdateArea();
    EXPECT_EQ(t.curAreaId, "16");
    // The done list belongs to one area; ports of the old one must not carry over into the new.
    EXPECT_TRUE(t.rogueLikeCardBag->RemoveEventPortList.empty());
    EXPECT_EQ(t.curExecuteEvent.size(), 2u);
    // Long enough for both new points, half a second apart, and for the mask that goes 1 s after
    // the last.
    h->Wait(3);
    EXPECT_EQ(Points().size(), 2u);
    for (const std::string& port : Points()) EXPECT_EQ(Map().PointState(port), "MonsterPoint3") << port;
    EXPECT_FALSE(MaskUp());
    EXPECT_FALSE(NextShown());

    // The last area: no next one, nothing changes.
    Run("14", {}, 0, {});
    Map().Destrory();
    OpenMap(false);
    EXPECT_FALSE(NextShown());
    eng::LogCapture log;
    // Called directly, since the button is not offered here. The refusal must leave the area as it
    // is and no mask behind.
    Map().UpdateArea();
    EXPECT_TRUE(log.Contains("has no next area")) << log.text();
    EXPECT_EQ(Grid::tryTrainbag->curAreaId, "14");
    EXPECT_FALSE(MaskUp());
}

TEST_F(TrialMapTest, APlacingWithNoPointOrACelllessPortStillDropsTheMask) {
    // Nothing done, nothing shown (an area whose entry revealed nothing).
    Run("16", {"enemy_5", "event_2", "event_3"}, 0, {});
    // Opened without OpenMap, so that the mask can be seen up before any time has passed.
    Map().InitCardMapUI(false);
    EXPECT_TRUE(MaskUp());
    h->Wait(1.1f);
    EXPECT_FALSE(MaskUp());
    EXPECT_TRUE(Map().nextBtn.get());

    // A shown port without a cell: an error line, no point, and the mask still comes down.
    Map().Destrory();
    Run("16", {"enemy_5", "event_2", "event_3"}, 1);
    Shown({P(1), P(2)});
    // Only the cell goes; the port is still listed as shown. P(1) must be placed all the same, so
    // one bad port may not stop the others.
    Grid::tryTrainbag->eventPosDic.erase(P(2));
    eng::LogCapture log;
    OpenMap(false);
    EXPECT_TRUE(log.Contains("has no cell")) << log.text();
    EXPECT_EQ(Points(), (L{P(0), P(1)}));
    EXPECT_FALSE(MaskUp());
}

TEST_F(TrialMapTest, TheTipComesFromTheAreasOwnListAndTheTextsFromTheRun) {
    for (const auto& [area, prefix, most] : std::vector<std::tuple<std::string, std::string, int>>{{"15", "maptips15_", 4}, {"16", "maptips_", 17}}) {
        SCOPED_TRACE(area);
        Run(area, {"enemy_5"}, 0, {});
        Map().Destrory();
        h->Step(1);
        Map().InitCardMapUI(false);
        std::set<int> seen;
        // With 17 tips and even draws, 200 tries miss some tip about once in ten thousand runs, so
        // both the range and the full count can be checked.
        for (int i = 0; i < 200; ++i) {
            Map().Refresh();
            const std::string& tip = Map().Tip();
            // Searching back from position 0 makes this a test of how the key begins.
            // "maptips15_3" does not begin with "maptips_", so a tip from the other area's list is
            // caught.
            ASSERT_EQ(tip.rfind(prefix, 0), 0u) << tip;
            const int n = std::stoi(tip.substr(prefix.size()));
            EXPECT_GE(n, 1);
            EXPECT_LE(n, most);
            // A lookup that gives back the key itself would mean the tip has no text.
            EXPECT_NE(LanguageUtil::get(tip), tip) << "a text for " << tip;
            seen.insert(n);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), most);
        EXPECT_EQ(Text("UI/CardMap(Clone)/top/MonsterNumberD"), LanguageUtil::get("mapareades_" + area));
        // Outlasts the 1 s mask of this opening, so its last timed step does not fall into the
        // next pass.
        h->Wait(1.2f);
    }
    Grid::tryTrainbag->rogueLikeCardBag->curhp = 35;
    Map().Refresh();
    EXPECT_EQ(Text("UI/CardMap(Clone)/bottom/playertext"), "35/70");
    EXPECT_EQ(Text("UI/CardMap(Clone)/bottom/CardButton/cardNumTxt"), std::to_string(Grid::tryTrainbag->rogueLikeCardBag->cardBag.size()));
}

// Panels are closed by name and not by popping from the top, or the box above would go in place of
// the map.
TEST_F(TrialMapTest, ClosingTakesOnlyTheMapsOwnPanelsAndLeavesABoxAbove) {
    Run("16", {"enemy_5", "event_2", "event_3"}, 1);
    Shown({P(1), P(2)});
    OpenMap(false);
    ASSERT_TRUE(ReminderUI::GetInstance()->InitReminderUI("Tid_1234", "", nullptr));
    Map().autoSave = true;
    Map().Destrory();
    EXPECT_FALSE(Map().autoSave) << "a close forgets a pending autosave";
    EXPECT_FALSE(UIManager::GetSpecifiedUI("CardMap"));
    EXPECT_FALSE(UIManager::GetSpecifiedUI("MonsterPoint"));
    EXPECT_FALSE(UIManager::GetSpecifiedUI("CardMapBtn"));
    EXPECT_TRUE(UIManager::GetSpecifiedUI("ReminderUI"));
    EXPECT_TRUE(UIManager::GetSpecifiedUI("CardMainInterface")) << "the menu under the map stays";
    // A second close, and the steps still pending from the closed opening, do nothing.
    Map().Destrory();
    // Longer than the time an opening needs to place its points, so a leftover step would have
    // rebuilt one by now.
    h->Wait(2);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("MonsterPoint"));
}

TEST_F(TrialMapTest, ATapOnADonePointOrAPointOfNoKindDoesNothing) {
    // "town_1" is neither an event nor an enemy, so its point falls into the kind logged as
    // "other".
    Run("16", {"enemy_5", "event_2", "town_1"}, 1);
    Shown({P(1), P(2)});
    // Blanked so that a talk started by either tap would show up as a changed name.
    Global::PortBuildPeople = {"", ""};
    OpenMap(false);
    Map().OnPointTap(P(0));
    EXPECT_TRUE(ButtonOf(P(0))->interactable);
    EXPECT_EQ(Global::PortBuildPeople[1], "");
    eng::LogCapture log;
    Map().OnPointTap(P(2));
    EXPECT_TRUE(log.Contains(CardMapUI::kWrongKindLog + "other")) << log.text();
    EXPECT_TRUE(ButtonOf(P(2))->interactable);
    EXPECT_EQ(BoxText(), "");
}

TEST_F(TrialMapTest, AConfirmingTapFillsItsMarkOverAQuarterSecond) {
    Run("16", {"enemy_5", "event_2"}, 0);
    Shown({P(0), P(1)});
    OpenMap(false);
    Map().OnPointTap(P(1));
    eng::GameObject* d = Map().PointOf(P(1))->FindDeep("MonsterPointD");
    EXPECT_TRUE(d->activeSelf());
    // 0.12 s of 0.25 s is a fill of about 0.48. The wide bounds leave room for a frame more or
    // less.
    h->Wait(0.12f);
    const float half = d->GetComponent<eng::Image>()->fillAmount();
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.7f);
    // At 0.32 s the fill is over: the mark is hidden and set back to 0, ready for another tap.
    h->Wait(0.2f);
    EXPECT_FALSE(d->activeSelf());
    EXPECT_EQ(d->GetComponent<eng::Image>()->fillAmount(), 0.0f);
    EXPECT_EQ(Global::PortBuildPeople[0], "6053");
    EXPECT_EQ(Global::PortBuildPeople[1], "Tid_1166");
}

TEST_F(TrialMapTest, TheTrialStateQueuesItsPortsWhileTheMapIsClosed) {
    Map().portsToShow.reset();
    eng::LogCapture log;
    // The queue is unset at this point, so the first call has to create it and the second has to
    // add to it.
    TrialHooks::AddItemToshow("40101");
    TrialHooks::AddItemToshow("40102");
    ASSERT_TRUE(Map().portsToShow);
    EXPECT_EQ(*Map().portsToShow, (L{"40101", "40102"}));
    EXPECT_TRUE(log.Contains("AddItemToshow,portId:40102portsToShow.Count:2")) << log.text();
}

}  // namespace

namespace {

TEST_F(TrialMapTest, TheDeckAndTheHeldWeaponsOpenTheirViewers) {
    TryTrainbag& t = Run("16", {"enemy_5", "event_2"}, 0);
    Shown({P(0), P(1)});
    // Given before the map opens, because the buttons are checked right after the build. One
    // weapon lights Button1 and leaves Button2 off.
    t.rogueLikeCardBag->AddSecretWeapon("secretweapon_1");
    OpenMap(false);
    eng::GameObject* panel = Map().gameObject.get();
    EXPECT_TRUE(panel->FindDeep("Button1")->activeSelf());
    EXPECT_FALSE(panel->FindDeep("Button2")->activeSelf());
    EXPECT_FALSE(panel->FindDeep("Button1")->FindDeep("Text")->activeSelf());
    ASSERT_TRUE(h->Tap("UI/CardMap(Clone)/bottom/Button1"));
    EXPECT_TRUE(UIManager::GetSpecifiedUI("secretweaponinfo"));
    // Popping takes the named panel and those above it. When messageBG is open the pop starts
    // there, so that it goes too.
    UIManager::PopSpecifiedUIAndUpper(UIManager::GetSpecifiedUI("messageBG") ? "messageBG" : "secretweaponinfo");
    h->Step(2);
    // Counted after the first viewer is gone, so the rise below can only come from the deck's
    // list.
    const int before = UIManager::Count();
    ASSERT_TRUE(h->Tap("UI/CardMap(Clone)/bottom/CardButton"));
    EXPECT_GT(UIManager::Count(), before) << "the deck's card list";
}

}  // namespace
