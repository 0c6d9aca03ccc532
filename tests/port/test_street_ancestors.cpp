// Ancestor science (the modules, the detail window, studying) and the two ancestor yards (paging,
// the checks in their order, paying before the ship or the equipment is handed over).
#include "data/rows/research/AncestorSkillConf.h"
#include "port/ancestor/AncestorEquipBuildUI.h"
#include "port/ancestor/AncestorMainUI.h"
#include "port/ancestor/AncestorShipBuildUI.h"
#include "port/ancestor/AncestorSkillUI.h"
#include "port/ancestor/BattleModuleUI.h"
#include "shell/util/StringUtil.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "port/street/StreetParts.h"
#include "tests/port/StreetFixture.h"
#include "tests/shell/ResourceChecks.h"
#include "world/PortUtil.h"

namespace {

// Covers the ancestor science windows and the two yards that build ships and equipment. A building
// on plot 1 decides what is on offer: its type opens a module, a tapped node opens the detail
// window, and studying takes materials from the user's bag and adds the science to the user's
// rank. What is studied in turn decides which equipment a yard lists. Both yards check what is
// needed, ask, and pay before handing anything over. The tests read costs from the open window, so
// it has to be opened before the user is given exactly those amounts.
class AncestorsTest : public StreetTest {
protected:
    void SetUp() override {
        StreetTest::SetUp();
        Develop();
        Here()->buildList["1"] = PortBuild("1062");  // the remote science building, level 2
    }
    // Looks only in the remote module, so the main window must have been opened with type "7";
    // with other types remoteModule is null.
    static eng::GameObject* Module(const std::string& n) {
        return UIHelper::Get(AncestorMainUI::GetInstance()->remoteModule->battleModuleBag, n);
    }
    static eng::GameObject* Detail(const std::string& n) { return UIHelper::Get(AncestorSkillUI::GetInstance()->skillInfoBag, n); }
    // A failed ASSERT leaves only this helper and the calling test runs on, so a caller that
    // depends on the window still has to check that it opened. The tap fills in why it failed.
    void OpenNode(int node) {
        std::string why;
        ASSERT_TRUE(h->Tap(Module("Button" + std::to_string(node))->path(), &why)) << why;
        h->Step(1);
    }
    // The detail window lies over the frame and is closed first. Each is closed only if it has an
    // instance, so this also works after a test closed one itself.
    void CloseAll() {
        if (AncestorSkillUI::HasInstance()) AncestorSkillUI::GetInstance()->Cancel();
        if (AncestorMainUI::HasInstance()) AncestorMainUI::GetInstance()->ShanChu();
        h->Step(1);
    }
    static void Give(const SaveMap<int32_t>& what) {
        for (const auto& [id, n] : what) User().ChangeMaterialNum(id, n, true);
    }
};

TEST_F(AncestorsTest, TheRemoteModuleShowsItsNodesAndTheFrameClosesBoth) {
    // The type selects the module: "7" is the remote one, "8" the defence and "9" the melee one.
    AncestorMainUI::Init("7");
    h->Step(1);
    EXPECT_EQ(UIManager::StackNames().back(), "AncestorsScienceAndTechnology") << "the frame over the module";
    ASSERT_TRUE(AncestorMainUI::GetInstance()->remoteModule);
    EXPECT_FALSE(AncestorMainUI::GetInstance()->defenseModule);
    EXPECT_FALSE(Module("Image7_2")->activeSelf());
    // Missile level 3 is node 9.
    OpenNode(9);
    ASSERT_TRUE(PanelOpen("SkillInfo"));
    // Nodes 7, 8 and 9 are levels 1 to 3 of the same science, so node 9 gives asc_2_3.
    EXPECT_EQ(AncestorSkillUI::GetInstance()->conf.id, "asc_2_3");
    EXPECT_EQ(AncestorMainUI::GetInstance()->remoteModule->counter, 9);
    AncestorSkillUI::GetInstance()->Cancel();
    ASSERT_TRUE(h->Tap(UIHelper::Get(AncestorMainUI::GetInstance()->mainUIBag, "Btn")->path()));
    h->Step(1);
    EXPECT_FALSE(PanelOpen("RemoteModule"));
    EXPECT_FALSE(PanelOpen("AncestorsScienceAndTechnology"));
    // A type that is no science building: the frame alone.
    AncestorMainUI::Init("10");
    h->Step(1);
    EXPECT_FALSE(AncestorMainUI::GetInstance()->remoteModule);
    EXPECT_TRUE(PanelOpen("AncestorsScienceAndTechnology"));
}

TEST_F(AncestorsTest, TheDetailShowsItsNeedsAndHidesAZeroCost) {
    AncestorMainUI::Init("7");
    h->Step(1);
    OpenNode(7);  // missile 1: no science before it
    EXPECT_EQ(TextOf(Detail("requireSkill_2")), Tx("Tid_751"));
    // The line asks for the building at level 1. The 1062 on plot 1 is level 2, so a higher level
    // also meets the need.
    EXPECT_EQ(TextOf(Detail("requireSkill_1")), Tx("Tid_build_1061") + "1" + Tx("Tid_752"));
    EXPECT_TRUE(Detail("Button_2")->GetComponent<eng::Button>()->interactable) << "its building stands";
    EXPECT_EQ(TextOf(Detail("Button_2_Text")), Tx("Tid_506"));
    EXPECT_TRUE(Detail("moneyTxt1_1")->activeSelf());
    AncestorSkillUI::GetInstance()->Cancel();
    OpenNode(8);  // missile 2 needs missile 1
    // The building is still good enough. The button is off only because asc_2_1 has not been
    // studied.
    EXPECT_FALSE(Detail("Button_2")->GetComponent<eng::Button>()->interactable);
    CloseAll();
    // The thruster's first level costs no science points: only its first cost shows.
    Here()->buildList["1"] = PortBuild("1081");
    AncestorMainUI::Init("9");
    h->Step(1);
    auto melee = AncestorMainUI::GetInstance()->meleeModule;
    ASSERT_TRUE(melee);
    // Node numbers belong to their module: node 7 is asc_5_1 here and asc_2_1 in the remote one.
    // Module() cannot be used, as it searches the remote module.
    ASSERT_TRUE(h->Tap(UIHelper::Get(melee->battleModuleBag, "Button7")->path()));
    h->Step(1);
    EXPECT_EQ(AncestorSkillUI::GetInstance()->conf.id, "asc_5_1");
    EXPECT_TRUE(Detail("moneyTxt0_1")->activeSelf());
    // A cost of zero hides both the number and the icon of its row, so no stray icon is left
    // beside an empty text.
    EXPECT_FALSE(Detail("moneyTxt1_1")->activeSelf());
    EXPECT_FALSE(Detail("icon1_2")->activeSelf());
}

TEST_F(AncestorsTest, StudyingPaysBothCostsAndMarksTheNodeAtOnceAndOnReopening) {
    AncestorMainUI::Init("7");
    h->Step(1);
    OpenNode(7);
    // A copy, because studying closes the detail window and the amounts are still needed
    // afterwards.
    const SaveMap<int32_t> cost = AncestorSkillUI::GetInstance()->consume;
    ASSERT_EQ(cost.size(), 2u);
    // One cost short: nothing paid, nothing learned.
    User().materialBag.clear();
    User().ChangeMaterialNum("6803", cost.at("6803"), true);
    ASSERT_TRUE(h->Tap(Detail("Button_2")->path()));
    h->Step(1);
    EXPECT_EQ(Reminder(), Tx("Tid_649"));
    // The first material was there in full and is still untouched, so both costs are checked
    // before either is taken.
    EXPECT_EQ(Held("6803"), cost.at("6803"));
    EXPECT_FALSE(User().rank.SkillIsStudied("asc_2_1"));
    UIManager::PopSpecifiedUI(ReminderUI::GetInstance()->reminderUI.get());
    // Both held: paid in one step, the node marked, the mate says so.
    Give({{"6804", cost.at("6804")}});
    // The detail window was not reopened in between, so the bag is read at the tap and not when
    // the window opens.
    ASSERT_TRUE(h->Tap(Detail("Button_2")->path()));
    h->Step(1);
    EXPECT_TRUE(User().rank.SkillIsStudied("asc_2_1"));
    EXPECT_EQ(Held("6803"), 0);
    EXPECT_EQ(Held("6804"), 0);
    EXPECT_FALSE(PanelOpen("SkillInfo"));
    EXPECT_TRUE(Module("Image7_2")->activeSelf());
    EXPECT_FALSE(Module("Image7_1")->activeSelf());
    std::string line = Tx("Tid_778");
    StringUtil::ReplaceAll(line, "d%", Tx("Tid_asc_2_1"));
    EXPECT_TRUE(Said(line));
    CloseMate();
    // Reopened: the studied node keeps its mark; the defence module hides a studied node's plain
    // image, the others show the science's icon there.
    CloseAll();
    User().rank.AddAncestorSkill("asc_6_1");
    AncestorMainUI::Init("7");
    h->Step(1);
    EXPECT_TRUE(Module("Image7_2")->activeSelf());
    // Right after the study this image was off; in a reopened remote module it is on together with
    // the mark.
    EXPECT_TRUE(Module("Image7_1")->activeSelf());
    EXPECT_FALSE(Module("Image8_2")->activeSelf());
    OpenNode(7);
    EXPECT_EQ(TextOf(Detail("skillType")), Tx("Tid_328"));
    // The button is off for a studied science, so it cannot be paid for twice.
    EXPECT_FALSE(Detail("Button_2")->GetComponent<eng::Button>()->interactable);
    CloseAll();
    AncestorMainUI::Init("8");
    h->Step(1);
    auto defense = AncestorMainUI::GetInstance()->defenseModule;
    // asc_6_1 is node 3 of the defence module. It was added to the rank directly, so the mark
    // comes from the rank and not from a payment.
    EXPECT_TRUE(UIHelper::Get(defense->battleModuleBag, "Image3_2")->activeSelf());
    EXPECT_FALSE(UIHelper::Get(defense->battleModuleBag, "Image3_1")->activeSelf());
    EXPECT_EQ(User().rank.ancestorSkill, (std::vector<std::string>{"asc_2_1", "asc_6_1"}));
}

// ---- the yards ----

class YardsTest : public AncestorsTest {
protected:
    // Even positions are 2190 and odd ones 2191, so neighbours differ and a selection can be told
    // by its id. Both ids must be in the ship table, since the lookup is dereferenced unchecked.
    static std::vector<ShipConf> Ships(int n) {
        std::vector<ShipConf> out;
        for (int i = 0; i < n; ++i) out.push_back(*ShipConf::ById(i % 2 ? "2191" : "2190"));
        return out;
    }
    // Row names such as "item0" occur under both "PageFile" and "content", so the parent is found
    // first. A missing parent gives null.
    static eng::GameObject* ShipPart(const std::string& parent, const std::string& n) {
        eng::GameObject* p = AncestorShipBuildUI::GetInstance()->panel->FindDeep(parent);
        return p ? p->FindDeep(n) : nullptr;
    }
    static eng::GameObject* ShipBag(const std::string& n) { return UIHelper::Get(AncestorShipBuildUI::GetInstance()->bag, n); }
    // Gives exactly the materials and the price, so a payment has to end at zero and one coin less
    // is too little. The yard must be open, because the requirement is read from it.
    void Afford(const ShipConf& s) {
        User().materialBag.clear();
        for (const auto& [id, n] : AncestorShipBuildUI::GetInstance()->requirement) User().ChangeMaterialNum(id, n, true);
        User().money = s.price;
    }
    // False when no question is open or the tap does not land, so callers assert it.
    bool JudgeYes() {
        eng::GameObject* j = JudgeUI::GetInstance()->GetJudgeUI();
        return j && h->Tap(j->FindDeep("judge_button_yes")->path());
    }
};

TEST_F(YardsTest, NineShipsMakeTwoPagesAndTheSelectionIsThePagesFirst) {
    AncestorShipBuildUI::Init(Ships(9));
    h->Step(1);
    auto yard = AncestorShipBuildUI::GetInstance();
    EXPECT_TRUE(ShipBag("nextBtn")->activeSelf());
    EXPECT_FALSE(ShipBag("topBtn")->activeSelf());
    // A page holds eight ships, item0 to item7. The ninth is alone on the second page.
    EXPECT_TRUE(ShipPart("PageFile", "item7")->activeSelf());
    EXPECT_EQ(TextOf(ShipPart("PageFile", "lv_text3")), "lv 1");
    // Selects a 2191 before turning the page. The ninth ship, at index 8, is a 2190, so the change
    // of id shows that the page turn made the selection.
    ASSERT_TRUE(h->Tap(ShipPart("PageFile", "item1")->path()));
    h->Step(1);
    EXPECT_EQ(yard->data.id, "2191");
    yard->NextPage();
    EXPECT_TRUE(ShipPart("PageFile", "item0")->activeSelf());
    EXPECT_FALSE(ShipPart("PageFile", "item1")->activeSelf());
    EXPECT_FALSE(ShipBag("nextBtn")->activeSelf());
    EXPECT_TRUE(ShipBag("topBtn")->activeSelf());
    EXPECT_EQ(yard->data.id, "2190") << "the ninth";
    EXPECT_EQ(TextOf(ShipPart("info", "nameTxt")), Tx("Tid_ship_2190"));
    EXPECT_EQ(TextOf(ShipPart("info", "shiplv_text")), "LV 1");
    // The requirement rows: held exactly is green and passes.
    Afford(yard->data);
    // Afford changed the bag without telling the yard, so the rows have to be drawn again before
    // their colour is read.
    yard->ShowRequirement();
    eng::Text* need = ShipPart("content", "item0")->FindDeep("needNumTxt")->GetComponent<eng::Text>();
    EXPECT_EQ(need->color, eng::Color(0, 1, 0, 1));
    EXPECT_FALSE(ShipPart("content", "item2")->activeSelf());
    // The back button closes the yard and itself.
    yard->Cancel();
    h->Step(1);
    EXPECT_FALSE(PanelOpen("BuildShipPanel"));
    EXPECT_FALSE(PanelOpen("BackBtn"));
}

TEST_F(YardsTest, TheShipYardRefusesInItsOrderAndPaysBeforeTheShip) {
    AncestorShipBuildUI::Init(Ships(1));
    h->Step(1);
    auto yard = AncestorShipBuildUI::GetInstance();
    const ShipConf ship = yard->data;
    User().shipBag.clear();
    struct Case {
        const char* name;
        bool materials, money, bagFull;
        const char* box;
    };
    // Each case removes one obstacle and leaves the later ones in place. The first lacks
    // everything and is told about materials, so that check comes first.
    for (const Case& c : {Case{"materials first", false, false, true, "Tid_649"}, Case{"then money", true, false, true, "Tid_648"},
                          Case{"then the bag", true, true, true, "Tid_832"}}) {
        SCOPED_TRACE(c.name);
        Afford(ship);
        if (!c.materials) User().materialBag.clear();
        if (!c.money) User().money = ship.price - 1;
        while (c.bagFull && User().shipBag.size() < 16) User().AddShipToShipBag("2104", false, true);
        // The bag holds 16 ships by now, which the yard treats as full. The first pass filled it,
        // so later passes add none.
        ASSERT_TRUE(h->Tap(ShipBag("btn")->path()));
        h->Step(1);
        EXPECT_EQ(Reminder(), Tx(c.box));
        UIManager::PopSpecifiedUI(ReminderUI::GetInstance()->reminderUI.get());
        // The refusal comes before the question, so nothing is asked about a ship that cannot be
        // built.
        EXPECT_FALSE(JudgeUI::HasInstance() && JudgeUI::GetInstance()->GetJudgeUI());
    }
    // Everything there: asked, then on yes paid, the ship made, the animation and the mate's line.
    User().shipBag.clear();
    Afford(ship);
    // Reset so that the true found below can only come from this purchase.
    Global::NewShip = false;
    ASSERT_TRUE(h->Tap(ShipBag("btn")->path()));
    h->Step(1);
    ASSERT_TRUE(JudgeUI::GetInstance()->GetJudgeUI());
    // Between the question and the yes the money went: the yes checks again and builds nothing.
    User().money = 0;
    ASSERT_TRUE(JudgeYes());
    h->Step(1);
    EXPECT_EQ(Reminder(), Tx("Tid_648"));
    EXPECT_TRUE(User().shipBag.empty()) << "no ship for a refused payment";
    // The question closes on a refused yes too, so the next tap on the build button asks afresh.
    EXPECT_FALSE(JudgeUI::GetInstance()->GetJudgeUI());
    UIManager::PopSpecifiedUI(ReminderUI::GetInstance()->reminderUI.get());
    Afford(ship);
    ASSERT_TRUE(h->Tap(ShipBag("btn")->path()));
    h->Step(1);
    ASSERT_TRUE(JudgeYes());
    h->Step(1);
    ASSERT_EQ(User().shipBag.size(), 1u);
    EXPECT_EQ(User().shipBag[0]->shipConf.id, ship.id);
    EXPECT_EQ(User().money, 0);
    EXPECT_EQ(Held("6003"), 0);
    EXPECT_TRUE(Global::NewShip);
    EXPECT_TRUE(PanelOpen("ShipBuilding"));
    // Outlasts the building animation, after which its panel is gone and the mate has spoken.
    h->Wait(2.0f);
    EXPECT_FALSE(PanelOpen("ShipBuilding"));
    EXPECT_TRUE(Said("Tid_779"));
    EXPECT_EQ(TextOf(ShipPart("content", "item0")->FindDeep("numTxt")), "/0") << "the rows show what is left";
}

TEST_F(YardsTest, TheEquipmentYardListsWhatIsStudiedAndPaysFirst) {
    User().rank.AddAncestorSkill("asc_2_1");
    User().rank.AddAncestorSkill("asc_2_2");
    std::vector<EquipConf> list = PortUtil::GetAllAncestorEquip(PortBuild("1062"));
    ASSERT_EQ(list.size(), 2u);
    AncestorEquipBuildUI::Init(PortBuild("1062"), list);
    h->Step(1);
    auto yard = AncestorEquipBuildUI::GetInstance();
    eng::GameObject* content = UIHelper::Get(yard->bag, "content");
    EXPECT_EQ(TextOf(content->FindChild("num3")), "4") << "10000 / 2500";
    EXPECT_EQ(TextOf(content->FindChild("name1")), Tx("Tid_462") + "：");
    EXPECT_EQ(TextOf(content->FindChild("num1")), "0") << "c_des 0";
    // Money before materials.
    User().money = 0;
    User().materialBag.clear();
    ASSERT_TRUE(h->Tap(UIHelper::Get(yard->bag, "btn")->path()));
    h->Step(1);
    EXPECT_EQ(Reminder(), Tx("Tid_648"));
    UIManager::PopSpecifiedUI(ReminderUI::GetInstance()->reminderUI.get());
    // Exactly the price is enough, and leaves materials as the only thing missing.
    User().money = yard->equip->e_price;
    ASSERT_TRUE(h->Tap(UIHelper::Get(yard->bag, "btn")->path()));
    h->Step(1);
    EXPECT_EQ(Reminder(), Tx("Tid_649"));
    UIManager::PopSpecifiedUI(ReminderUI::GetInstance()->reminderUI.get());
    const auto need = *yard->equip->GetRequirement();
    for (const auto& [id, n] : need) User().ChangeMaterialNum(id, n, true);
    // The bag may already hold equipment, so the purchase is measured as one more than before.
    const size_t before = User().equipBag.size();
    ASSERT_TRUE(h->Tap(UIHelper::Get(yard->bag, "btn")->path()));
    h->Step(1);
    ASSERT_TRUE(JudgeYes());
    h->Step(1);
    EXPECT_EQ(User().equipBag.size(), before + 1);
    EXPECT_EQ(User().money, 0);
    EXPECT_FALSE(JudgeUI::GetInstance()->GetJudgeUI());
    EXPECT_TRUE(PanelOpen("ShipBuilding"));
}

TEST_F(YardsTest, TheSpeedColumnInItsShortestForm) {
    EquipConf e;
    EXPECT_EQ(AncestorEquipBuildUI::SpeedText(e), "0");
    struct Case {
        float sp;
        const char* want;
    };
    // The text is 10000 / c_sp rounded to one decimal, with a trailing zero dropped: 2000 gives
    // "5", 3000 gives 3.33 and so "3.3", and 160000 gives 0.0625 and so "0.1". Zero, like a
    // missing c_sp, reads "0", so nothing is divided by zero.
    for (const Case& c : {Case{2000, "5"}, Case{3000, "3.3"}, Case{1500, "6.7"}, Case{0, "0"}, Case{800, "12.5"},
                          Case{160000, "0.1"}}) {
        e.e_status.clear();
        e.e_status["c_sp"] = c.sp;
        EXPECT_EQ(AncestorEquipBuildUI::SpeedText(e), c.want) << c.sp;
    }
}

TEST_F(YardsTest, TheShipyardBuildingOffersItsLevelsShips) {
    Here()->buildList["1"] = PortBuild("1091");
    BuildingUI::InitLevelUpBuildingUI(1, PortBuildType::ANC_LEVELUP, PortBuild("1091"));
    h->Step(1);
    std::vector<std::string> ids;
    for (const ShipConf& s : BuildingUI::GetInstance()->GetAllShipConf()) ids.push_back(s.id);
    // The order is compared as well as the ids.
    EXPECT_EQ(ids, (std::vector<std::string>{"2106", "2109", "2121", "2190", "2191"})) << "a_science 1 only at level 1";
    // The save is changed together with the building passed to Init, so the two agree on the
    // level.
    Here()->buildList["1"] = PortBuild("1092");
    BuildingUI::InitLevelUpBuildingUI(1, PortBuildType::ANC_LEVELUP, PortBuild("1092"));
    h->Step(1);
    // Level 2 keeps the five ships of level 1 and adds four.
    EXPECT_EQ(BuildingUI::GetInstance()->GetAllShipConf().size(), 9u) << "and 2 at level 2";
    // Build opens the ship yard on top of this choice. Nine ships are one more than a page holds.
    BuildingUI::GetInstance()->Build();
    h->Step(1);
    EXPECT_TRUE(PanelOpen("BuildShipPanel"));
}

}  // namespace

namespace {

using YardResourcesTest = StreetTest;

// The yards repeat their row names below "content" and "PageFile"; each part is found by its path.
TEST_F(YardResourcesTest, BothYardsHaveTheirParts) {
    for (const PortParts::Resource& res : StreetParts::YardParts()) {
        SCOPED_TRACE(res.path);
        eng::GameObject* root = eng::Resources::Instantiate("Prefabs/" + res.path);
        // The root is used in the next lines, so a prefab that cannot be made ends the test here,
        // and the trace names its path.
        ASSERT_TRUE(root);
        EXPECT_TRUE(root->GetComponent<eng::Canvas>());
        ExpectParts(root, res.parts);
    }
}

}  // namespace
