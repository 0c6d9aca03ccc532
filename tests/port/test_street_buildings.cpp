// The building panel, the chooser and the removal: what each mode shows, the checks in their
// order, what a build and a removal pay, and the large-number format.
#include "engine/res/Resources.h"
#include "port/buildings/ChooseBuildingUI.h"
#include "port/buildings/RemoveBuildConfirm.h"
#include "port/street/StreetTexts.h"
#include "shell/cache/PrefabDataManager.h"
#include "shell/util/StringUtil.h"
#include "tests/port/StreetFixture.h"

namespace {

// Drives the building chooser, the building panel and the removal through taps, against player and
// port state that each test writes directly. SetUp develops the port and opens the street, so a
// test can go straight to a plot. From there Open raises the panel for a plot, a mode and a
// building id, TapPanel presses one of its buttons, and the outcome is read from the port's
// buildList, the player's holdings and the line or reminder shown. The panels are singletons and a
// refused action may leave one open, so tests close it before they open the next.
class StreetBuildingsTest : public StreetTest {
protected:
    static eng::GameObject* Panel(const std::string& n) { return UIHelper::Get(BuildingUI::GetInstance()->BuildInfoBag, n); }
    // The id goes to the panel only; nothing is written to buildList. A level-up test that reads
    // the plot afterwards must put the building there itself first.
    void Open(int plot, PortBuildType type, const std::string& id) {
        BuildingUI::InitLevelUpBuildingUI(plot, type, PortBuild(id));
        h->Step(1);
    }
    // A failed ASSERT returns from this helper alone, so the calling test runs on and may report
    // follow-up failures after the one with the reason.
    void TapPanel(const std::string& n) {
        std::string why;
        ASSERT_TRUE(h->Tap(Panel(n)->path(), &why)) << why;
        h->Step(1);
    }
    // Does nothing when no reminder is up, so a loop can call it after every case, whether or not
    // that case raised one.
    static void CloseReminder() {
        if (ReminderUI::HasInstance() && ReminderUI::GetInstance()->reminderUI)
            UIManager::PopSpecifiedUI(ReminderUI::GetInstance()->reminderUI.get());
    }
    void SetUp() override {
        StreetTest::SetUp();
        Develop();
        OpenStreet();
    }
};

TEST_F(StreetBuildingsTest, TheChooserOffersSixBuildingsAndOpensTheBuildPanel) {
    ChooseBuildingUI::InitChooseBiuldingPanel(0);
    h->Step(1);
    auto bag = ChooseBuildingUI::GetInstance()->ChooseBuiuldingBag;
    for (int j = 1; j <= 6; ++j) EXPECT_FALSE(UIHelper::Get(bag, "lock" + std::to_string(j))->activeSelf()) << j;
    ASSERT_TRUE(h->Tap(UIHelper::Get(bag, "Button3")->path()));
    h->Step(1);
    EXPECT_FALSE(PanelOpen("chooseBiulding"));
    ASSERT_TRUE(PanelOpen("LevelUpBuildingUI"));
    EXPECT_EQ(BuildingUI::GetInstance()->portBuild.id, "1051");
    EXPECT_EQ(BuildingUI::GetInstance()->type, PortBuildType::PUB_BUILD);
    // Build mode has no present level to improve or remove, so the next-level part and Btn2 stay
    // hidden.
    EXPECT_FALSE(Shown(Panel("nextLv")));
    EXPECT_FALSE(Shown(Panel("Btn2")));
    EXPECT_EQ(TextOf(Panel("Btn_text_3")), Tx("Tid_409"));
    EXPECT_EQ(TextOf(Panel("Text16")), Tx("Tid_809"));
    // Not developed: the chooser refuses and stays.
    UIManager::PopSpecifiedUI(BuildingUI::GetInstance()->BuildInfoPanel.get());
    // SetUp developed the port, so the list is emptied to reach the refusal. The chooser is then
    // called directly with an id instead of through a button.
    User().rank.developedPort.clear();
    ChooseBuildingUI::InitChooseBiuldingPanel(0);
    h->Step(1);
    ChooseBuildingUI::GetInstance()->clickBuild("1001");
    h->Step(1);
    EXPECT_TRUE(Said("Tid_762"));
    EXPECT_TRUE(PanelOpen("chooseBiulding"));
}

TEST_F(StreetBuildingsTest, ExactHoldingsBuildAndOneShortLeavesThePanelOpen) {
    GiveExactly("1001");
    // Takes away one unit so that exactly one entry is short while the others are still covered.
    User().ChangeMaterialNum("6002", -1, true);
    Open(0, PortBuildType::PUB_BUILD, "1001");
    eng::Text* line = nullptr;
    // Finds the line by the item name at the start of its text, so the test does not depend on the
    // order of the requirements. Without a match the pointer stays null and the ASSERT below ends
    // the test.
    for (int i = 0; i < 3; ++i)
        if (TextOf(Panel("Requirement" + std::to_string(i))).find(StreetTexts::ItemName("6002")) == 0)
            line = Panel("Requirement" + std::to_string(i))->GetComponent<eng::Text>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->color, Global::InsufficentRed);
    TapPanel("Btn3");
    EXPECT_EQ(Reminder(), Tx("Tid_649"));
    EXPECT_TRUE(PanelOpen("LevelUpBuildingUI"));
    // All entries must be checked before the first is paid. Paying while checking would already
    // have taken these 10.
    EXPECT_EQ(Held("6001"), 10) << "nothing paid";
    EXPECT_EQ(Here()->buildList.count("0"), 0u);
    CloseReminder();
    UIManager::PopSpecifiedUI(BuildingUI::GetInstance()->BuildInfoPanel.get());

    // Sets the holdings rather than adding to them: 10 of "6001" are still held from the refusal,
    // and the build below must end at 0, not at 10.
    GiveExactly("1001");
    Open(0, PortBuildType::PUB_BUILD, "1001");
    EXPECT_EQ(Panel("Requirement0")->GetComponent<eng::Text>()->color, eng::Color(0, 0, 0, 1));
    TapPanel("Btn3");
    EXPECT_FALSE(PanelOpen("LevelUpBuildingUI"));
    EXPECT_EQ(Here()->buildList["0"].id, "1001");
    EXPECT_EQ(Held("6001"), 0);
    EXPECT_EQ(User().money, 0);
    std::string built = Tx("Tid_727");
    StringUtil::ReplaceAll(built, "{buildingName}", Tx("Tid_build_1001"));
    EXPECT_TRUE(Said(built));
    // The middle number matches the level reached: 1 for this new building, 3 after the rise to
    // "1003" in the skill test.
    EXPECT_EQ(stories.back(), "12:1:");
    EXPECT_EQ(UIManager::PanelName(Street().PortBuildList.back().get()), "PortBuilding1001") << "the plot shows it";
}

TEST_F(StreetBuildingsTest, AnEntryWithoutALineStillCounts) {
    // A panel with one requirement line fewer: the money the player lacks has no line of its own.
    auto shipped = PrefabDataManager::getPrefab("UI/" + BuildingUI::PanelPath);
    ASSERT_TRUE(shipped);
    // Works on a copy, so the cuts do not reach the shipped prefab object. Put then stores the
    // copy under the same key, and it must do so before Open builds the panel.
    auto cut = std::make_shared<eng::Prefab>(*shipped);
    // A std::function because the lambda calls itself through the captured reference, which a
    // plain auto lambda cannot do.
    std::function<void(nlohmann::json&)> drop = [&](nlohmann::json& n) {
        if (!n.contains("children")) return;
        auto& kids = n["children"];
        // erase returns the next element and the other branch steps on by itself, so the loop
        // header must not advance. Otherwise the sibling after a removed line would be skipped.
        for (auto it = kids.begin(); it != kids.end();)
            if ((*it)["name"] == "Requirement2" || (*it)["name"] == "Requirement3") it = kids.erase(it);
            else drop(*it++);
    };
    drop(cut->root);
    PrefabDataManager::Put("UI/" + BuildingUI::PanelPath, cut);
    GiveExactly("1001");
    User().money = 999;  // the money entry comes third, beyond the lines
    Open(0, PortBuildType::PUB_BUILD, "1001");
    // The shortage has no visible line, yet the flag must be false: the check has to cover the
    // requirement entries, not the lines that the panel can show.
    EXPECT_FALSE(BuildingUI::GetInstance()->flag);
    TapPanel("Btn3");
    EXPECT_EQ(Reminder(), Tx("Tid_649"));
    EXPECT_EQ(Here()->buildList.count("0"), 0u);
    EXPECT_EQ(User().money, 999);
}

TEST_F(StreetBuildingsTest, TheSkillLimitsAreToldAfterThePanelClosed) {
    // Skill 15 learned, not 18: a level-2 building cannot go to 3.
    User().characterSkill.characterSkillsLearned = {15};
    Here()->buildList["0"] = PortBuild("1002");
    // A level-up costs what the target level asks, so the holdings are set for "1003" although the
    // plot holds "1002".
    GiveExactly("1003");
    Open(0, PortBuildType::PUB_LEVELUP, "1002");
    EXPECT_EQ(TextOf(Panel("Btn_text_1")), Tx("Tid_804"));
    TapPanel("Btn3");
    // This refusal closes the panel, unlike a shortage of materials, which leaves it open.
    EXPECT_FALSE(PanelOpen("LevelUpBuildingUI"));
    std::string line = Tx("Tid_734");
    auto skill = User().characterSkill.GetBuildLockLevelSkill(3);
    ASSERT_TRUE(skill);
    // The text carries "d%" as its placeholder, filled with the name of the skill that unlocks
    // level 3.
    StringUtil::ReplaceAll(line, "d%", LanguageUtil::get(skill->name));
    EXPECT_TRUE(Said(line));
    EXPECT_EQ(Here()->buildList["0"].id, "1002");
    EXPECT_EQ(Held("6003"), 5) << "nothing paid";
    CloseMate();
    // With skill 18 the level-up goes through; at the top the button is off.
    User().characterSkill.characterSkillsLearned = {15, 18};
    // No new materials are given: the refusal above paid nothing, so the holdings for "1003" are
    // still complete.
    Open(0, PortBuildType::PUB_LEVELUP, "1002");
    TapPanel("Btn3");
    EXPECT_EQ(Here()->buildList["0"].id, "1003");
    EXPECT_EQ(stories.back(), "12:3:");
    Open(0, PortBuildType::PUB_LEVELUP, "1003");
    EXPECT_FALSE(Panel("Btn3")->GetComponent<eng::Button>()->interactable);
    EXPECT_EQ(TextOf(Panel("Text16")), "");
    // The building skills of the chooser's two.
    UIManager::PopSpecifiedUI(BuildingUI::GetInstance()->BuildInfoPanel.get());
    CloseMate();
    for (auto [id, line2] : {std::pair{"1021", "Tid_737"}, {"1051", "Tid_741"}}) {
        GiveExactly(id);
        // The exact materials are held for each id, so only the missing skill can cause the
        // refusal.
        Open(4, PortBuildType::PUB_BUILD, id);
        TapPanel("Btn3");
        EXPECT_TRUE(Said(line2)) << id;
        EXPECT_TRUE(PanelOpen("LevelUpBuildingUI")) << "refused before the materials";
        UIManager::PopSpecifiedUI(BuildingUI::GetInstance()->BuildInfoPanel.get());
        CloseMate();
    }
}

TEST_F(StreetBuildingsTest, RestoringAnAncestorBuildingChecksInItsOrder) {
    Backpack& bag = User().backpack;
    struct Case {
        const char* name;
        bool developed, materials, matrix, core;
        const char* line;  // a mate line, or "" for the reminder
        bool restored;
    };
    // Each refused row lacks one thing, except the first, which lacks all of them and so shows
    // that development is checked before the rest. The restored row must stay last, because
    // nothing in the loop takes the building off plot "1" again.
    const Case cases[] = {
        {"not developed, before the materials", false, false, false, false, "Tid_807", false},
        {"materials short", true, false, true, true, "", false},
        {"no energy matrix", true, true, false, true, "Tid_1075", false},
        {"the shipyard without its core", true, true, true, false, "Tid_1088", false},
        {"restored", true, true, true, true, "Tid_732", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        User().rank.developedPort = c.developed ? std::vector<std::string>{"32221"} : std::vector<std::string>{};
        if (c.materials) GiveExactly("1091");
        else User().materialBag.clear();
        // Writes the flag of each treasure in every round, so nothing acquired for one row carries
        // over to the next.
        for (::SecretTreasure& t : bag.GetAllSecretTreasures())
            t.isAcquire = (t.id == "treasure_9" && c.matrix) || (t.id == "treasure_10" && c.core);
        // Read after GiveExactly, which may change the money, so that the comparison below sees
        // only what the tap did.
        const int64_t money = User().money;
        Open(1, PortBuildType::ANC_BUILD, "1091");
        EXPECT_FALSE(Shown(Panel("LvTxt")));
        TapPanel("Btn3");
        if (*c.line) {
            EXPECT_TRUE(Said(c.line));
        } else {
            EXPECT_EQ(Reminder(), Tx("Tid_649"));
        }
        EXPECT_EQ(Here()->buildList.count("1") == 1, c.restored);
        if (!c.restored) {
            EXPECT_EQ(User().money, money) << "nothing paid";
        }
        CloseMate();
        CloseReminder();
        // Some outcomes close the panel themselves, so it is popped only if it is still open.
        if (PanelOpen("LevelUpBuildingUI")) UIManager::PopSpecifiedUI(BuildingUI::GetInstance()->BuildInfoPanel.get());
        h->Step(1);
    }
}

TEST_F(StreetBuildingsTest, AnEquipmentYardWithNothingStudiedSaysSo) {
    Here()->buildList["1"] = PortBuild("1061");
    Open(1, PortBuildType::ANC_LEVELUP, "1061");
    EXPECT_TRUE(Shown(Panel("Btn4"))) << "a science building";
    TapPanel("Btn3");
    EXPECT_TRUE(Said("Tid_812"));
    EXPECT_FALSE(PanelOpen("BuildEquipPanel"));
    // The shipyard has no science button; restoring a science building shows it, off.
    Open(1, PortBuildType::ANC_LEVELUP, "1091");
    EXPECT_FALSE(Shown(Panel("Btn4")));
    Open(1, PortBuildType::ANC_BUILD, "1071");
    EXPECT_TRUE(Shown(Panel("Btn4")));
    EXPECT_FALSE(Panel("Btn4")->GetComponent<eng::Button>()->interactable);
}

// The 40 % is rounded down level by level: 7 gives 2.8, so 2, and three levels give 6, while 40 %
// of the sum 21 would give 8. An unknown id yields an empty refund.
TEST_F(StreetBuildingsTest, TheRefundIsFortyPercentOfEachLevelWithoutMoney) {
    // 1031's levels each ask 7 of "6004": 2 + 2 + 2, not 40 % of 21.
    const auto refund = RemoveBuildConfirm::GetAllRequirementData(PortBuild("1033"));
    EXPECT_EQ(refund, (SaveMap<int32_t>{{"6001", 24}, {"6004", 6}, {"6003", 2}}));
    EXPECT_EQ(RemoveBuildConfirm::GetAllRequirementData(PortBuild("1031")), (SaveMap<int32_t>{{"6001", 4}, {"6004", 2}}));
    EXPECT_TRUE(RemoveBuildConfirm::GetAllRequirementData(PortBuild("nothing")).empty());

    // The confirmation lists it and pays it with the removal.
    Here()->buildList["2"] = PortBuild("1033");
    User().materialBag.clear();
    // The building was written straight into buildList, so the street has to be redrawn before it
    // shows there.
    Street().Refresh();
    Open(2, PortBuildType::PUB_LEVELUP, "1033");
    TapPanel("Btn1");
    ASSERT_TRUE(PanelOpen("RemoveBuildConfirm"));
    auto bag = RemoveBuildConfirm::GetInstance()->RemoveBuildConfirmBag;
    // The slots count from 0, so num1 is the second entry, the 6 of "6004". Three entries fill
    // num0 to num2 and num3 stays off.
    EXPECT_EQ(TextOf(UIHelper::Get(bag, "num1")), "x6");
    EXPECT_FALSE(UIHelper::Get(bag, "num3")->activeSelf());
    const int64_t money = User().money;
    ASSERT_TRUE(h->Tap(UIHelper::Get(bag, "ReportBtn")->path()));
    h->Step(1);
    EXPECT_EQ(Here()->buildList.count("2"), 0u);
    EXPECT_EQ(Held("6004"), 6);
    EXPECT_EQ(Held("6001"), 24);
    EXPECT_EQ(User().money, money);
    EXPECT_EQ(UIManager::PanelName(Street().PortBuildList[2].get()), "PortBuilding1000") << "the empty plot again";
}

TEST_F(StreetBuildingsTest, LargeNumbersInSinglePrecision) {
    struct Case {
        float num;
        std::string want;
    };
    // A unit starts only above its limit, and the quotient is cut, not rounded: 10000 stays plain,
    // 10001 gives 1 and 99999 gives 9. In the same way 25000000 / 10000000 gives 2, and 100000000
    // is still 10 of that unit, while 150000000 gives 1 of the next. Negative numbers are not
    // shortened, and a small fraction is kept.
    const Case cases[] = {
        {10000.0f, "10000"},
        {10001.0f, "1" + Tx("Tid_811")},
        {99999.0f, "9" + Tx("Tid_811")},
        {10000000.0f, "1000" + Tx("Tid_811")},
        {25000000.0f, "2" + Tx("Tid_1078")},
        {100000000.0f, "10" + Tx("Tid_1078")},
        {150000000.0f, "1" + Tx("Tid_810")},
        {-20000.0f, "-20000"},
        {0.0f, "0"},
        {12.5f, "12.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(BuildingUI::NumberToString(c.num), c.want) << c.num;
}

}  // namespace
