// The shipyard: paging, the number forms, the offers, the checks in their order, paying before
// granting, the level ladder, selling, the flagship marker and the panels' resources.
#include "data/fleet/Ship.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "fleet/ShipYardMainUI.h"
#include "fleet/shipyard/BuildEquip.h"
#include "fleet/shipyard/BuildEquipUI.h"
#include "fleet/shipyard/BuildShip.h"
#include "fleet/shipyard/BuilShipUI.h"
#include "fleet/shipyard/NumberText.h"
#include "fleet/shipyard/SellShipUI.h"
#include "fleet/shipyard/ShipLevelUpUI.h"
#include "fleet/shipyard/ShipyardParts.h"
#include "fleet/shipyard/ShipYardUI.h"
#include "port/TeamInfoUI.h"
#include "tests/port/StreetFixture.h"
#include "tests/shell/ResourceChecks.h"

namespace {

// The arguments are the entries, the page index from 0 and the page size. Nine entries at eight a
// page round up to two pages, so index 1 is the last one.
TEST(PageList2Test, NineEntriesMakeTwoPagesEightMakeOne) {
    PageList2<int> nine(std::vector<int>(9, 1), 0, 8);
    EXPECT_EQ(nine.TotalPages, 2);
    EXPECT_TRUE(nine.HasNextPage());
    EXPECT_FALSE(nine.HasPreviousPage());
    // The index is written straight into the field and the answers change with it, so HasNextPage
    // and HasPreviousPage depend on the current index, not on the one given at construction.
    nine.PageIndex = 1;
    EXPECT_FALSE(nine.HasNextPage());
    EXPECT_TRUE(nine.HasPreviousPage());
    PageList2<int> eight(std::vector<int>(8, 1), 0, 8);
    EXPECT_EQ(eight.TotalPages, 1);
    EXPECT_FALSE(eight.HasNextPage());
    // With no entries, the index 3 and the size 8 passed in are dropped, and all four numbers are
    // zero.
    PageList2<int> none({}, 3, 8);
    EXPECT_EQ(none.PageIndex + none.PageSize + none.TotalCount + none.TotalPages, 0);
}

TEST(NumberTextTest, ShortAndPlainForms) {
    // The short form starts at 10000 and cuts rather than rounds: 10999 is shown as 10K, not 11K.
    for (auto [n, want] : {std::pair<int64_t, const char*>{9999, "9999"}, {10000, "10K"}, {10999, "10K"}, {0, "0"}})
        EXPECT_EQ(NumberText::ShowK(n), want) << n;
    // In float, 0.15f is about 0.150000006, so the product can land just above 15, near 15.000001.
    // Plain must not print that tail.
    EXPECT_EQ(NumberText::Plain(0.15f * 100.0f), "15");
    EXPECT_EQ(NumberText::Plain(2.5f), "2.5");
    EXPECT_EQ(TeamInfoUI::PercentText(0.15f), "15%") << "the fleet bar writes the same form";
}


class ShipyardTest : public StreetTest {
protected:
    // The base fixture has to run first, as it sets up the user. Emptying the ship bag then lets
    // tests count from zero; the fleet's own ships stay.
    void SetUp() override {
        StreetTest::SetUp();
        User().shipBag.clear();
    }
    // The loop doesn't stop at the first match, so the panel nearest the top of the stack wins
    // when several carry the component. Null means none is open, and callers ASSERT on the result
    // before using it.
    template <class T> static T* Open(eng::GameObject* (*)() = nullptr) {
        eng::GameObject* panel = nullptr;
        for (const std::string& name : UIManager::StackNames())
            if (eng::GameObject* g = UIManager::GetSpecifiedUI(name); g && g->GetComponent<T>()) panel = g;
        return panel ? panel->GetComponent<T>() : nullptr;
    }
    static eng::GameObject* Hub(const std::string& n) { return UIManager::GetSpecifiedUI("Shipyard")->FindDeep(n); }
    // A failed ASSERT leaves this helper but not the test that called it, so tests check
    // afterwards that the panel they wanted is open. The step lets the tap take effect before
    // anything is read.
    void TapHub(const std::string& n) {
        ASSERT_TRUE(h->Tap(Hub(n)->path()));
        h->Step(1);
    }
    void OpenYard() {
        ShipYardMainUI::InitShipYard();
        h->Step(1);
    }
    static std::string Money(BaseShipUI* ui) { return TextOf(ui->needMoney.get()); }
    // Replaces the whole material bag and the purse, so nothing is left over from an earlier
    // stage. A money entry in the requirement is skipped, since money is set by the second
    // argument: "6001,1;6093,100" puts in 6001 alone.
    static void Give(const std::string& requirement, int64_t money) {
        User().materialBag.clear();
        const auto items = StringUtil::StringToItems(requirement);
        // A requirement that can't be parsed counts as an empty list and leaves the bag empty.
        for (const auto& e : items.value_or(std::vector<StringUtil::ItemEntry>{}))
            if (e.itemId != Global::MoneyItemID) User().ChangeMaterialNum(e.itemId, e.num, true);
        User().money = money;
    }
    bool TapAction(BaseShipUI* ui) {
        bool ok = h->Tap(ui->commonButton->path());
        h->Step(1);
        return ok;
    }
    // False means that no question was open or the tap didn't land. TapAction brings up the
    // question, so it has to come first.
    bool Yes() {
        eng::GameObject* j = JudgeUI::GetInstance()->GetJudgeUI();
        bool ok = j && h->Tap(j->FindDeep("judge_button_yes")->path());
        h->Step(1);
        return ok;
    }
    // Does nothing when no reminder is up. Tests call it between stages so that an old message
    // can't be taken for the next one.
    void DropReminder() {
        if (ReminderUI::HasInstance() && ReminderUI::GetInstance()->reminderUI)
            UIManager::PopSpecifiedUI(ReminderUI::GetInstance()->reminderUI.get());
    }
    static std::vector<std::string> Ids(const std::vector<ShipPtr>& ships) {
        std::vector<std::string> out;
        for (const auto& s : ships) out.push_back(s->shipConf.id);
        return out;
    }
};

TEST_F(ShipyardTest, EachStatForm) {
    struct Case {
        const char* key;
        float value;
        std::string want;
    };
    // Fractions become percentages, speed gets a plus and a unit from the language table, and
    // c_atk stays a plain number. The c_sp value 3000 reads 3.33, which is 10000 / 3000 at two
    // decimals.
    for (const Case& c : {Case{"k_per", 0.5f, "50%"}, Case{"h_can_atk", 0.15f, "15%"}, Case{"c_sp", 3000, "3.33"},
                          Case{"h_maxspeed", 2, "+2" + LanguageUtil::get("chatId_87")}, Case{"c_atk", 8, "8"}})
        EXPECT_EQ(BuildEquip::EquipTxTShow(c.key, c.value), c.want) << c.key;
}

TEST_F(ShipyardTest, TheHubGreetsAndReportsTheVisit) {
    OpenYard();
    EXPECT_EQ(TextOf(Hub("title_text")), Tx("Tid_100"));
    EXPECT_EQ(TextOf(Hub("BuildShipBtn")->FindDeep("Text")), Tx("Tid_101"));
    EXPECT_FALSE(TextOf(Hub("npc_talk")).empty());
    EXPECT_EQ(Global::PortBuildPeople[1], TextOf(Hub("npc_text")));
    EXPECT_EQ(stories.back(), "2:32221:6");
    EXPECT_TRUE(PanelOpen("BackBtn"));
}

TEST_F(ShipyardTest, TheOfferIsTheGradesAndTheSeaAreaOfThePort) {
    BuildShip offer;
    auto conf = PortConf::ById("32221");  // grade B, sea area 1
    // Comparing whole vectors checks the order of the offer too, not just which models are in it.
    EXPECT_EQ(Ids(offer.GetData(*conf)), (std::vector<std::string>{"2104", "2106", "2107", "2108", "2109", "2111"}));
    // Areas are compared as whole entries: "11" doesn't contain area 1, though a plain text search
    // would find a 1 in it. An empty list means no area, not all of them.
    for (auto [list, want] : {std::pair<const char*, bool>{"11", false}, {"2,11", false}, {"11,1", true}, {"1", true}, {"", false}})
        EXPECT_EQ(offer.ShipInArea(list), want) << list;
    // An A port of sea area 2: its A model, nothing of area 1 alone, and the model of both areas.
    auto other = PortConf::ById("32229");
    EXPECT_EQ(Ids(offer.GetData(*other)), (std::vector<std::string>{"2111", "2122"}));
}

TEST_F(ShipyardTest, BuildingChecksInOrderThenPaysAndFillsTheBag) {
    OpenYard();
    TapHub("BuildShipBtn");
    auto* ui = Open<BuilShipUI>();
    ASSERT_TRUE(ui);
    EXPECT_EQ(TextOf(ui->nameTxt.get()), Tx("Tid_ship_2104"));
    // 2106 is locked by research: seen, locked, and said to be locked before the full bag.
    ASSERT_TRUE(h->Tap(ui->Cell(1)->path()));
    h->Step(1);
    EXPECT_TRUE(ui->Cell(1)->FindDeep("lock")->activeSelf());
    EXPECT_FALSE(ui->Cell(0)->FindDeep("lock")->activeSelf());
    while (User().shipBag.size() < 16) User().AddShipToShipBag("2104", false, true);
    // Materials and money are plentiful here, which leaves two obstacles: the research lock and
    // the sixteen ships in the bag. The 4 below is the answer to the lock, so that is checked
    // first.
    Give(ui->data->shipConf.requirement, 1000000);
    ui->commonButton->GetComponent<eng::Button>()->interactable = true;
    EXPECT_EQ(ui->JudgeBuild(), 4);
    ASSERT_TRUE(h->Tap(ui->Cell(0)->path()));
    h->Step(1);
    // The bag still holds sixteen ships, so this stage has two faults at once, and the reminder
    // shows which one is checked first.
    User().materialBag.clear();
    EXPECT_TRUE(TapAction(ui));
    EXPECT_EQ(Reminder(), Tx("Tid_649")) << "short materials before the full bag";
    DropReminder();
    // 15 in the bag and exactly the price: built, nothing left, the 16th ship at level 1.
    User().shipBag.pop_back();
    // A copy is taken because the model is still needed after the build, for the bag check and for
    // giving the same price again.
    const ShipConf model = ui->data->shipConf;
    Give(model.requirement, model.price);
    Global::NewShip = false;
    EXPECT_TRUE(TapAction(ui));
    ASSERT_TRUE(Yes());
    ASSERT_EQ(User().shipBag.size(), 16u);
    EXPECT_EQ(User().shipBag.back()->shipConf.id, model.id);
    EXPECT_EQ(User().shipBag.back()->lv, 1);
    EXPECT_EQ(User().money, 0);
    EXPECT_EQ(User().team.ships.size(), 1u) << "into the bag, not the fleet";
    EXPECT_TRUE(Global::NewShip);
    EXPECT_TRUE(PanelOpen("ShipBuilding"));
    // numTxt carries the amount held. The build used up the materials, and the redrawn panel says
    // 0.
    EXPECT_EQ(TextOf(ui->Content->FindDeep("item0")->FindDeep("numTxt")), "/0");
    // The building panel goes away by itself within this wait, and the mate's chat follows. It is
    // closed before the next tap.
    h->Wait(2.0f);
    EXPECT_FALSE(PanelOpen("ShipBuilding"));
    EXPECT_TRUE(Said("chatId_194"));
    CloseMate();
    // The same stock that was enough a moment ago is given again, so the sixteen ships now in the
    // bag are the one thing that changed, and the refusal is about them.
    Give(model.requirement, model.price);
    EXPECT_TRUE(TapAction(ui));
    EXPECT_EQ(Reminder(), Tx("Tid_650"));
}

TEST_F(ShipyardTest, TheRequirementShowsSixSlotsAtMostAndAnExactStockGreen) {
    OpenYard();
    TapHub("BuildShipBtn");
    auto* ui = Open<BuilShipUI>();
    ASSERT_TRUE(ui);
    auto slot = [&](int i) { return ui->Content->FindDeep("item" + std::to_string(i)); };
    User().materialBag.clear();
    User().ChangeMaterialNum("6001", 12000, true);
    // Seven entries for six slots: 6091 has no slot to go to, and the call must cope with that.
    ui->initRequirement("6001,12000;6002,1;6003,1;6004,1;6005,1;6006,1;6091,1");
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(slot(i)->activeSelf()) << i;
    EXPECT_EQ(TextOf(slot(0)->FindDeep("numTxt")), "/12K");
    EXPECT_EQ(slot(0)->FindDeep("needNumTxt")->GetComponent<eng::Text>()->color, eng::Color(0, 1, 0, 1)) << "held exactly";
    EXPECT_EQ(slot(1)->FindDeep("needNumTxt")->GetComponent<eng::Text>()->color, Global::InsufficentRed);
    // The first call switched the slots on, so an empty requirement has to switch them off again,
    // not merely skip them.
    ui->initRequirement("");
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(slot(i)->activeSelf()) << i;
}

TEST_F(ShipyardTest, MoneyInARequirementIsPaidBesidesThePriceOrNothingIsBuilt) {
    OpenYard();
    TapHub("BuildShipBtn");
    auto* ui = Open<BuilShipUI>();
    ASSERT_TRUE(ui);
    // The refresh is needed because the requirement is changed under an open panel. The 6093 entry
    // is money, so a build now costs the price plus 100.
    ui->data->shipConf.requirement = "6001,1;6093,100";
    ui->RefreshUI();
    const int64_t price = ui->data->shipConf.price;
    Give("6001,1", price + 50);  // each alone is enough, both together are not
    EXPECT_TRUE(TapAction(ui));
    EXPECT_EQ(Reminder(), Tx("Tid_648"));
    DropReminder();
    EXPECT_TRUE(User().shipBag.empty());
    // Enough when asked, gone before the yes: the yes checks again and grants nothing.
    Give("6001,1", price + 100);
    EXPECT_TRUE(TapAction(ui));
    // The question has already been asked with enough money. Taking 100 away now leaves the price
    // covered but not the extra.
    User().money = price;
    ASSERT_TRUE(Yes());
    EXPECT_EQ(Reminder(), Tx("Tid_648"));
    EXPECT_TRUE(User().shipBag.empty());
    EXPECT_FALSE(JudgeUI::GetInstance()->GetJudgeUI());
    EXPECT_FALSE(PanelOpen("ShipBuilding"));
    DropReminder();
    // Only money is given back. The build below can succeed only if the refused yes left the 6001
    // in the bag, so a refusal must take nothing.
    User().money = price + 100;
    EXPECT_TRUE(TapAction(ui));
    ASSERT_TRUE(Yes());
    EXPECT_EQ(User().shipBag.size(), 1u);
    EXPECT_EQ(User().money, 0);
}

TEST_F(ShipyardTest, ALevelUpCostsItsOwnRowRepairsAndShowsTheNextAtOnce) {
    ShipPtr ship = User().team.ships.at(0);
    // A nearly wrecked ship makes the repair visible: hp has to rise to maxHP with the level.
    ship->hp = 1;
    OpenYard();
    TapHub("ShipLevelUPBtn");
    auto* ui = Open<ShipLevelUpUI>();
    ASSERT_TRUE(ui);
    // A row is found by grade and current level, so row 1 is the cost of going from level 1 to 2,
    // and row 2 is what the panel must show straight after.
    const auto row1 = *Ship::GetUpgradegoInfo(ship->shipConf.rank, 1);
    const auto row2 = *Ship::GetUpgradegoInfo(ship->shipConf.rank, 2);
    EXPECT_EQ(Money(ui), std::to_string(row1.upgradegold));
    // Asked with enough, short at the yes: no level for an unpaid step.
    Give(row1.material, row1.upgradegold);
    EXPECT_TRUE(TapAction(ui));
    // One coin short at the yes. The level and the materials must stay as they are, since the next
    // try below refills the money alone.
    User().money = row1.upgradegold - 1;
    ASSERT_TRUE(Yes());
    EXPECT_EQ(ship->lv, 1);
    EXPECT_EQ(Reminder(), Tx("Tid_648"));
    DropReminder();
    User().money = row1.upgradegold;
    EXPECT_TRUE(TapAction(ui));
    ASSERT_TRUE(Yes());
    EXPECT_EQ(ship->lv, 2);
    EXPECT_EQ(ship->hp, ship->maxHP);
    EXPECT_EQ(User().money, 0);
    EXPECT_EQ(TextOf(ui->Cell(0)->FindDeep("lv_text0")), "LV 2");
    EXPECT_EQ(Money(ui), std::to_string(row2.upgradegold));
}

TEST_F(ShipyardTest, ALadderOfFiveStopsAtFiveAndAMissingRowRefuses) {
    ShipPtr ship = User().AddShipToShipBag("2192", true, true);  // grade S: rows 1 to 5
    ASSERT_TRUE(ship);
    // The level is written directly, without the panel, so the values that depend on it are worked
    // out again by hand.
    ship->lv = 4;
    ship->RefreshParameters();
    User().team.ultimateShipIndex = 0;
    OpenYard();
    TapHub("ShipLevelUPBtn");
    auto* ui = Open<ShipLevelUpUI>();
    ASSERT_TRUE(ui);
    ASSERT_TRUE(h->Tap(ui->Cell(1)->path()));
    h->Step(1);
    ASSERT_EQ(ui->data, ship);
    // Gives exactly what the panel asks for, taken from its own current row, that of level 4.
    Give(ui->upInfo->material, *ui->ReadPrice());
    EXPECT_TRUE(TapAction(ui));
    ASSERT_TRUE(Yes());
    EXPECT_EQ(ship->lv, 5);
    // After level 5 there is no next row, so the button swaps its label for the end text, the
    // price is blank and the check answers 3.
    EXPECT_FALSE(ui->upInfoNextLv);
    EXPECT_TRUE(ui->commonButton->FindDeep("EndText")->activeSelf());
    EXPECT_FALSE(ui->commonButton->FindDeep("Tid_009")->activeSelf());
    EXPECT_EQ(Money(ui), "");
    EXPECT_EQ(ui->JudegLevelUp(), 3);
    // A level the table has no row for: said, and treated as the top.
    ship->lv = 9;
    // The capture starts just before the refresh, so the line it finds comes from that refresh.
    eng::LogCapture log;
    ui->RefreshUI();
    EXPECT_NE(log.text().find("no row for grade S level 9"), std::string::npos);
    EXPECT_EQ(ui->JudegLevelUp(), 3);
}

TEST_F(ShipyardTest, TheFlagshipMarkerIsOnTheFlagshipsCellOnly) {
    while (User().team.ships.size() < 9) User().team.ships.push_back(Ship::Create("2104"));
    // With nine ships and eight to a page, the last one lands in cell 0 of page 2, the same cell
    // the flagship has on page 1. That is where a marker left behind would show.
    User().team.ultimateShipIndex = 0;
    OpenYard();
    TapHub("ShipLevelUPBtn");
    auto* ui = Open<ShipLevelUpUI>();
    ASSERT_TRUE(ui);
    // Counts the active markers instead of looking for one, so a second marker added on returning
    // to page 1 would give 2 and fail.
    auto markers = [&](int cell) {
        int n = 0;
        for (const auto& c : ui->Cell(cell)->children())
            if (c->name == "selfItem" && c->activeSelf()) ++n;
        return n;
    };
    EXPECT_EQ(markers(0), 1);
    EXPECT_EQ(markers(1), 0);
    ui->ToNextPage();
    EXPECT_EQ(markers(0), 0) << "page 2's first ship is no flagship";
    ui->ToPrevPage();
    EXPECT_EQ(markers(0), 1) << "one marker, not a second";
}

TEST_F(ShipyardTest, SellingRemovesThenPaysAndClosesWithTheLastShip) {
    // Eight ships of one model and a ninth of another: the 2106 is alone on page 2, where its
    // price can't be mistaken for a neighbour's.
    for (int i = 0; i < 9; ++i) User().AddShipToShipBag(i == 8 ? "2106" : "2104", false, true);
    User().shipBag.back()->lv = 5;
    OpenYard();
    TapHub("SeilShipBtn");
    auto* ui = Open<SellShipUI>();
    ASSERT_TRUE(ui);
    EXPECT_FALSE(ui->Content->FindDeep("item0")->activeSelf()) << "no requirement";
    ui->ToNextPage();
    EXPECT_EQ(Money(ui), std::to_string(ShipConf::ById("2106")->price)) << "a level-5 ship at its model's price";
    User().money = 0;
    EXPECT_TRUE(TapAction(ui));
    ASSERT_TRUE(Yes());
    EXPECT_EQ(User().money, ShipConf::ById("2106")->price);
    EXPECT_EQ(User().shipBag.size(), 8u);
    // The sale leaves eight ships, which is one page, so index 1 no longer exists and the panel
    // has to move back and pick a ship from there.
    EXPECT_EQ(ui->dataArray.PageIndex, 0) << "back on page 1";
    EXPECT_EQ(ui->data, User().shipBag.front());
    EXPECT_TRUE(Said("shili_sellShip_1"));
    CloseMate();
    User().shipBag.resize(1);
    // The bag was cut down behind the panel's back. Its page list still holds the other ships, so
    // it is rebuilt and drawn again before the last sale.
    ui->dataArray = PageList2<ShipPtr>(User().shipBag, 0, 8);
    ui->PageView();
    EXPECT_TRUE(TapAction(ui));
    ASSERT_TRUE(Yes());
    EXPECT_TRUE(User().shipBag.empty());
    EXPECT_TRUE(Said("shili_sellShip_1")) << "the chat plays after the last sale too";
    CloseMate();
    EXPECT_FALSE(PanelOpen("BuildShipPanel"));
    EXPECT_EQ(UIManager::StackNames().back(), "BackBtn") << "the hub's own back button stays";
    EXPECT_TRUE(PanelOpen("Shipyard"));
}

TEST_F(ShipyardTest, EquipmentOffersNoEngineAndKeepsPairsInPlace) {
    User().schoolScience.scienceBag.push_back("sci_2");  // the first item offered is locked without it
    OpenYard();
    TapHub("BuildEquipBtn");
    auto* ui = Open<BuildEquipUI>();
    ASSERT_TRUE(ui);
    for (const auto& e : ui->equipArray.entries) {
        EXPECT_NE(e->equipConf->e_type, "2604") << e->equipConf->id;
        EXPECT_NE(e->equipConf->id, "1615") << "the default cannon is never built";
    }
    ASSERT_TRUE(ui->data);
    // A stat of zero hides its row but keeps its place: c_sp stays in row 1, so name1 goes with
    // num1. If shown stats moved up, the names and numbers could part company.
    ui->data->equipConf->e_status = {{"c_atk", 0.0f}, {"c_sp", 3000.0f}};
    ui->RefreshUI();
    EXPECT_FALSE(ui->Content->FindDeep("num0")->activeSelf());
    EXPECT_EQ(TextOf(ui->Content->FindDeep("num1")), "3.33");
    EXPECT_EQ(TextOf(ui->Content->FindDeep("name1")), Tx("chatId_357"));
    Give(ui->data->equipConf->e_invitaion, ui->data->equipConf->e_price);
    const size_t before = User().equipBag.size();
    EXPECT_TRUE(TapAction(ui));
    ASSERT_TRUE(Yes());
    EXPECT_EQ(User().equipBag.size(), before + 1);
    EXPECT_EQ(User().money, 0);
}

TEST_F(ShipyardTest, BackButtonsCloseTheirOwnPanelUnderAChat) {
    OpenYard();
    TapHub("BuildEquipBtn");
    ASSERT_TRUE(PanelOpen("BuildEquipPanel"));
    // Hub and list each have a BackBtn on the stack, and the lookup gives the upper one. It is
    // taken before another panel is pushed.
    eng::GameObject* listBack = UIManager::GetSpecifiedUI("BackBtn");  // the topmost: the list's
    UIManager::PushUI("Common/JudgeUI");
    h->Step(1);
    // The click is invoked on the button itself, which doesn't depend on whether a tap could get
    // past the panel on top.
    listBack->FindDeep("backBtn")->GetComponent<eng::Button>()->onClick.Invoke();
    h->Step(1);
    const std::vector<std::string> stack = UIManager::StackNames();
    // The size is unsigned, so with fewer than two names the index below would wrap round to a
    // huge number.
    ASSERT_GE(stack.size(), 3u);
    EXPECT_EQ(stack.back(), "JudgeUI") << "the panel above stays";
    EXPECT_EQ(stack[stack.size() - 2], "BackBtn") << "the hub's back button";
    EXPECT_FALSE(PanelOpen("BuildEquipPanel"));
    EXPECT_TRUE(PanelOpen("Shipyard"));
}

using ShipyardResourcesTest = StreetTest;

TEST_F(ShipyardResourcesTest, TheShipyardsPanelsHaveTheirParts) {
    for (const PortParts::Resource& res : ShipyardParts::RequiredParts()) {
        SCOPED_TRACE(res.path);
        eng::GameObject* root = eng::Resources::Instantiate("Prefabs/" + res.path);
        ASSERT_TRUE(root);
        EXPECT_TRUE(root->GetComponent<eng::Canvas>());
        ExpectParts(root, res.parts);
        // Walks the whole tree with a list of its own instead of recursion. Children are added
        // before the text is looked at, so objects without a text are still passed through.
        std::vector<eng::GameObject*> todo{root};
        while (!todo.empty()) {
            eng::GameObject* g = todo.back();
            todo.pop_back();
            for (auto& ch : g->children()) todo.push_back(ch.get());
            // A text with an underscore is taken for a language key. A lookup that returns the key
            // itself means the table has no entry for it, and the player would see the raw key.
            if (auto* t = g->GetComponent<eng::Text>(); t && t->text().find('_') != std::string::npos) {
                EXPECT_NE(LanguageUtil::get(t->text()), t->text()) << g->path();
            }
        }
    }
}

}  // namespace
