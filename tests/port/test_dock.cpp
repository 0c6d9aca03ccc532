// The dock: the bag's pages, the drop rules between battle line and bag (bag full, fleet full,
// goods aboard, the flagship), the flag following its ship, and the formation picker's locks.
#include <filesystem>

#include "data/rows/check/DataCheck.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/TestAssets.h"
#include "port/dock/DockUI.h"
#include "port/dock/DragAndDrop.h"
#include "port/dock/PortdockFormationUI.h"
#include "tests/port/WharfFixture.h"

namespace {

// Drives the dock screen with simulated drags and checks the result in the team's ship list and
// the ship bag. A test first sets up fleet and bag with Fill, then calls Open, after which cells
// can be looked up through the two dock singletons and dragged between with Drag. A refused drop
// shows up as unchanged counts plus a reminder or a chat line, and an open chat must be tapped
// through before the next Drag. The later tests run the dock and the data check on copied assets
// that lack one ship piece.
class DockTest : public WharfTest {
protected:
    // A fleet of `fleet` ships and a bag of `bag`, the captain skills for nine ships when `skills`.
    void Fill(int fleet, int bag, bool skills = true) {
        // Expects a new game with one ship in the fleet and an empty bag; the counts at the end
        // fail otherwise. Those asserts leave only this helper, so the calling test runs on.
        UserData& u = User();
        u.characterSkill.characterSkillsLearned = skills ? std::vector<int32_t>{1, 2, 4, 5, 7, 9, 11} : std::vector<int32_t>{};
        static const char* kRows[] = {"2106", "2107", "2108", "2109", "2111", "2120", "2121", "2122", "2130", "2104"};
        // Starts at 1 because the new game's own ship is the first. The second ship is therefore
        // kRows[1], "2107", which the missing-piece test relies on.
        for (int i = 1; i < fleet; ++i) ASSERT_TRUE(u.AddShipToShipBag(kRows[i % 10], true, true));
        // The bag starts three rows further on: its first ship is kRows[3], "2109", and a bag of
        // 16 wraps round and repeats rows.
        for (int i = 0; i < bag; ++i) ASSERT_TRUE(u.AddShipToShipBag(kRows[(i + 3) % 10], false, true));
        ASSERT_EQ(static_cast<int>(u.team.ships.size()), fleet);
        ASSERT_EQ(static_cast<int>(u.shipBag.size()), bag);
    }
    void Open() {
        PortwharfUI::OpenDock();
        h->Step(1);
    }
    // Cells count from 1 while a ship's location counts from 0, so Battle(5) is the cell of
    // location 4.
    static eng::GameObject* Battle(int n) { return PortdockFormationUI::GetInstance()->Part("Cell" + std::to_string(n)); }
    // The index is a cell on the page now shown, not a place in the whole bag: with five cells a
    // page, Bag(0) on the fourth page holds the sixteenth ship.
    static eng::GameObject* Bag(int i) {
        return UIHelper::Get(DockUI::GetInstance()->DockUIDecendantsBag, "DownCell_" + std::to_string(i));
    }
    // Null for an empty cell; callers use that to tell free cells from taken ones.
    static DragAndDropItem* PieceIn(eng::GameObject* cell) { return cell->GetComponent<DragAndDropCell>()->GetItem(); }
    static bool Shows(const std::string& part) {
        eng::GameObject* g = UIHelper::Get(DockUI::GetInstance()->DockUIDecendantsBag, part);
        return g && g->activeSelf();
    }
    // A refusal leaves the mate's line open over the dock: the player taps it away before the next drag.
    void TapThroughChat() {
        // The count is bounded so that a chat that will not close fails the test instead of
        // hanging it.
        for (int i = 0; i < 12 && UIManager::GetSpecifiedUI("NpcChat"); ++i) {
            h->Tap("UI/NpcChat(Clone)/background_btn");
            h->Step(2);
        }
    }
    // Both cells must be on screen and the source must hold a piece. A failed assert returns from
    // here only, so the counts checked after the call are what show that a drop happened.
    void Drag(eng::GameObject* fromCell, eng::GameObject* toCell) {
        ASSERT_FALSE(UIManager::GetSpecifiedUI("NpcChat")) << "a chat box covers the dock";
        DragAndDropItem* piece = PieceIn(fromCell);
        ASSERT_TRUE(piece) << fromCell->name << " holds no piece";
        eng::Vec2 a, b;
        ASSERT_TRUE(eng::testing::Harness::ScreenPointOf(piece->gameObject(), a));
        ASSERT_TRUE(eng::testing::Harness::ScreenPointOf(toCell, b));
        // DragAt takes a start and an offset, not an end point: from (100, 200) to (340, 260) the
        // offset is (240, 60).
        h->DragAt(a, {b.x - a.x, b.y - a.y});
        h->Step(1);
        EXPECT_FALSE(DragAndDropItem::draggedItem) << "the drag is over";
    }
    size_t Fleet() const { return T().ships.size(); }
    size_t BagSize() const { return User().shipBag.size(); }
};

// Five ships fill the first page exactly, and a further empty page is still offered; otherwise a
// player would see no free cell to drop a fleet ship on. The drop moves one ship, so 3 and 5
// become 2 and 6.
TEST_F(DockTest, ABagOfFiveHasAnEmptySecondPageThatTakesAFleetShip) {
    Fill(3, 5);
    Open();
    EXPECT_EQ(h->ReadText(UIHelper::Get(DockUI::GetInstance()->DockUIDecendantsBag, "Text_6")->path()), "5/16");
    EXPECT_TRUE(Shows("Button_2"));
    EXPECT_FALSE(Shows("Button_3"));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(PieceIn(Bag(i)));
    EXPECT_FALSE(PieceIn(Bag(0))->gameObject()->FindDeep("flag_2_Text")) << "bag pieces carry no fleet number";
    DockUI::GetInstance()->PageNext();
    h->Step(1);
    EXPECT_FALSE(PieceIn(Bag(0)));
    EXPECT_FALSE(Shows("Button_2"));
    EXPECT_TRUE(Shows("Button_3"));
    Drag(Battle(2), Bag(0));
    EXPECT_EQ(Fleet(), 2u);
    EXPECT_EQ(BagSize(), 6u);
}

TEST_F(DockTest, AFullBagRefusesARemovalButTakesAReplacement) {
    Fill(9, 16);
    Open();
    // Three pages on, 15 of the 16 ships are passed, leaving one piece in cell 0 and free cells
    // after it.
    for (int i = 0; i < 3; ++i) DockUI::GetInstance()->PageNext();
    h->Step(1);
    ASSERT_TRUE(PieceIn(Bag(0)));
    ASSERT_FALSE(PieceIn(Bag(1)));
    // Both ships are noted before any drag, because the cells hold other pieces after the swap.
    const ShipPtr leaving = PieceIn(Battle(2))->ship;
    const ShipPtr joining = PieceIn(Bag(0))->ship;
    // A drop on a free bag cell is a removal, which would make 17 ships in a bag of 16.
    Drag(Battle(2), Bag(1));
    EXPECT_EQ(Reminder(), Tx("chatId_113"));
    CloseReminder();
    EXPECT_EQ(Fleet(), 9u);
    EXPECT_EQ(BagSize(), 16u);
    EXPECT_TRUE(PieceIn(Battle(2))) << "the piece is back in its cell";

    // A drop on a taken cell is a swap, so neither count changes and the full bag is no obstacle.
    Drag(Battle(2), Bag(0));
    EXPECT_EQ(Fleet(), 9u);
    EXPECT_EQ(BagSize(), 16u);
    EXPECT_EQ(User().shipBag.back(), leaving);
    EXPECT_EQ(PieceIn(Battle(2))->ship, joining);
}

// One unit of one good is enough to lock the ships already in the fleet. Removal and replacement
// are both refused, while adding a ship to a free cell is still allowed.
TEST_F(DockTest, WithGoodsAboardShipsOnlyJoinAFreePosition) {
    Fill(2, 2);
    GoodStuct g;
    g.id = "5001";
    g.num = 1;
    T().remainStorageNum = {g};
    Open();
    Drag(Battle(2), Bag(2));
    EXPECT_TRUE(Said("TaskTalk_009"));
    TapThroughChat();
    Drag(Bag(0), Battle(2));
    EXPECT_TRUE(Said("TaskTalk_009"));
    TapThroughChat();
    EXPECT_EQ(Fleet(), 2u) << "no replacement with goods aboard";
    Drag(Bag(0), Battle(5));
    EXPECT_EQ(Fleet(), 3u);
    EXPECT_EQ(T().ships.back()->location, 4);
}

TEST_F(DockTest, TheFlagFollowsItsShipAndNeverLeavesTheFleet) {
    Fill(2, 1, false);
    Open();
    const ShipPtr flagship = T().GetUltimateShip();
    ASSERT_EQ(flagship->location, 0);
    // A drop inside the battle line swaps the two locations; the flagship stays the same ship, and
    // the flag object hangs on its piece rather than on the cell.
    Drag(Battle(1), Battle(2));
    EXPECT_EQ(flagship->location, 1);
    EXPECT_EQ(T().GetUltimateShip(), flagship);
    eng::GameObject* flag = PortdockFormationUI::GetInstance()->captain.get();
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->parent(), PieceIn(Battle(2))->gameObject());

    // The bag holds one ship, so cell 1 is free and this is a removal, not a swap.
    Drag(Battle(2), Bag(1));
    EXPECT_TRUE(Said("chatId_213"));
    TapThroughChat();
    EXPECT_EQ(Fleet(), 2u);
    Drag(Bag(0), Battle(2));
    EXPECT_TRUE(Said("chatId_213")) << "a bag ship does not replace the flagship";
    TapThroughChat();
    EXPECT_EQ(Fleet(), 2u);

    // Two ships and no captain skill: the third needs skill 1.
    if (Grid::role) Grid::role->ReSet();
    // Cell 5 is free, so the flagship rule does not apply and the fleet limit alone refuses the
    // ship.
    Drag(Bag(0), Battle(5));
    EXPECT_EQ(Fleet(), 2u);
    std::string line = Tx("Tid_738");
    // The marker "d%" is two characters long and is swapped for the skill's name. If the text lost
    // the marker, find would give npos and replace would throw.
    line.replace(line.find("d%"), 2, Tx(User().characterSkill.GetSkillByShipNum(3)->name));
    EXPECT_TRUE(Said(line));
}

TEST_F(DockTest, ChoosingTheFlagshipNeedsASelectedShip) {
    Fill(3, 0);
    Open();
    PortdockFormationUI& line = *PortdockFormationUI::GetInstance();
    // Kept to show that the button changes nothing while no ship is selected.
    const int before = T().ultimateShipIndex;
    line.ChooseCaptainBtn();
    EXPECT_EQ(T().ultimateShipIndex, before);
    line.RefreshCaptainSelect(line.Part("light9"));  // an empty cell
    EXPECT_FALSE(line.lightGrid);
    ASSERT_TRUE(h->Tap(Battle(3)->path()));
    ASSERT_TRUE(line.lightGrid);
    EXPECT_EQ(line.lightGrid->name, "light3");
    line.ChooseCaptainBtn();
    EXPECT_EQ(T().GetUltimateShip(), PieceIn(Battle(3))->ship);
}

TEST_F(DockTest, ALockedFormationShowsItsMaskAndDoesNothing) {
    Fill(1, 0, false);
    Open();
    FormationChooseUI::Init(false);
    // Refers into the picker, which the tap on Button1 closes, so nothing may be looked up in it
    // after that.
    const DecendantsBag& bag = FormationChooseUI::GetInstance()->FormationChooseUIDecendantsBag;
    EXPECT_FALSE(UIHelper::Get(bag, "Mask1")->activeSelf());
    EXPECT_TRUE(UIHelper::Get(bag, "Mask4")->activeSelf());
    UIHelper::Get(bag, "Mask4")->SetActive(false);  // reach the button under it
    ASSERT_TRUE(h->Tap(UIHelper::Get(bag, "Button4")->path()));
    // With the mask out of the way the tap does reach the button, so this shows that the button
    // itself also honours the lock.
    EXPECT_EQ(T().formation, Formation::tiger);
    ASSERT_TRUE(h->Tap(UIHelper::Get(bag, "Button1")->path()));
    EXPECT_FALSE(FormationChooseUI::HasInstance());
    EXPECT_TRUE(DockUI::GetInstance()->dockUI);
}

}  // namespace

namespace {

// The runner's drag-to moves a piece as a player's drag does; a line naming nothing to drag ends the
// script as a bad script (2), not as a failed expectation (1).
TEST_F(DockTest, DragToMovesAPieceAndRefusesWhatCannotBeDragged) {
    Fill(2, 1);
    Open();
    const std::string piece = PieceIn(Bag(0))->gameObject()->path();
    const ShipPtr joining = PieceIn(Bag(0))->ship;
    // Fleet 2 and bag 1 become 3 and 0; the script's own expectations are part of the result 0.
    EXPECT_EQ(Run("drag-to " + piece + " " + Battle(5)->path() + "\nexpect-value fleet 3\nexpect-value bag 0\n"), 0);
    EXPECT_EQ(PieceIn(Battle(5))->ship, joining);
    EXPECT_EQ(Run("drag-to UI/Nothing(Clone)/here " + Battle(6)->path() + "\n"), 2);
    EXPECT_EQ(Run("drag-to " + Battle(6)->path() + " " + Bag(0)->path() + "\n"), 2) << "an empty cell is no piece";
    // Here the source is good but the destination is left out.
    EXPECT_EQ(Run("drag-to " + PieceIn(Battle(5))->gameObject()->path() + "\n"), 2);
    // The fleet holds 3, so a well-formed line fails its expectation and gives 1 instead of 2.
    EXPECT_EQ(Run("expect-value fleet 4\n"), 1);
}

}  // namespace

namespace {

// A ship whose dock piece is missing shows none and cannot be moved; the others still can.
TEST_F(DockTest, AShipWithoutItsPieceShowsNoneAndTheRestStillMove) {
    Fill(3, 1);  // the fleet's second ship is a 2107
    ASSERT_EQ(T().ships[1]->shipConf.id, "2107");
    BrokenAssets assets;
    // Must come before Open, since the pieces are looked up while the dock opens.
    assets.Remove("dock/2107");
    eng::LogCapture log;
    Open();
    EXPECT_TRUE(log.Contains("the dock piece Prefabs/dock/2107 of ship 2107 is missing")) << log.text();
    EXPECT_FALSE(PieceIn(Battle(T().ships[1]->location + 1)));
    EXPECT_TRUE(PieceIn(Battle(1)));
    EXPECT_TRUE(PieceIn(Battle(3)));
    // The bag ship is a 2109, whose piece is still there, so it can be dragged and the fleet grows
    // from 3 to 4.
    Drag(Bag(0), Battle(5));
    EXPECT_EQ(Fleet(), 4u);
}

// check-data names a ship row whose dock piece is missing, and only that row.
TEST(DockPieceCheck, NamesAShipWithoutItsPiece) {
    // Runs without a game: the check reads the asset folder directly.
    TestAssets assets("tidemark-dock-check-");
    assets.LinkGame({"JsonData"}).LinkFiles("assets/Prefabs/dock", "Prefabs/dock");
    std::filesystem::remove(std::filesystem::path(assets.path()) / "Prefabs/dock/2107.json");
    std::vector<std::string> lines;
    // The folder has only tables and dock pieces, so errors about other assets may turn up too and
    // are filtered out.
    for (const std::string& e : rows::CheckData(assets.path(), {}).errors)
        if (e.find("dock piece") != std::string::npos) lines.push_back(e);
    // An assert, because reading lines[0] of an empty list would be undefined.
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "ship 2107: no dock piece Prefabs/dock/2107.json; the dock cannot show or move it");
}

}  // namespace
