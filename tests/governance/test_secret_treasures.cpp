// The secret treasures tab: how far each treasure has got (nothing, debris, the map, held), the
// counters and the use button, "treasure_5"'s level-up with its materials, and the wind treasure,
// which at sea closes the window before its own panel opens.
#include "explore/hud/WindSecretTreasureUI.h"
#include "governance/captain/SecretTreasureUI.h"
#include "tests/governance/CaptainFixture.h"

namespace {

// Puts treasures into chosen states, opens the captain's window on their tab and checks pictures,
// texts, counters and the use button. Open goes through the information button as a player would,
// and Select presses the button of one treasure, whose details then fill the panel. T gives access
// to the player's own treasures, so states are set before Open, and a later change needs a press
// or a refresh to show. Messages arrive in a reminder box, which Reminder reads.
class SecretTreasuresTest : public CaptainTest {
protected:
    void Open() {
        TapInformation();
        ASSERT_TRUE(WindowOpen());
        Toggle("Toggle_5");
    }
    // Treasures are numbered from 1 as in their ids, the list from 0, so T(5) is entry 4. The
    // reference is to the player's own data: writing to it changes the game.
    static SecretTreasure& T(int n) { return User().backpack.GetAllSecretTreasures()[static_cast<size_t>(n - 1)]; }
    static std::shared_ptr<eng::Sprite> Picture(const std::string& part) {
        return Part("NewSecretTreasureUI", part)->GetComponent<eng::Image>()->sprite;
    }
    void Select(int n) { Press("NewSecretTreasureUI", "Button_" + std::to_string(n - 1)); }
    // Gives an empty text when no box is open, so a missing message fails the comparison instead
    // of crashing.
    static std::string Reminder() {
        eng::GameObject* box = UIManager::GetSpecifiedUI("ReminderUI");
        return box ? box->FindDeep("reminder_box_text")->GetComponent<eng::Text>()->text() : "";
    }
};

TEST_F(SecretTreasuresTest, NothingFoundSomeDebrisAndTheMapEachShowTheirPictureNameAndCounters) {
    // A map takes four debris: two leave the second treasure at debris, four give the third its
    // map, and the first has none.
    T(2).debrisNumber = 2;
    T(3).debrisNumber = 4;
    InPort();
    Open();
    const auto& ui = *SecretTreasureUI::GetInstance();
    const std::string P = "NewSecretTreasureUI";
    EXPECT_EQ(Picture("Button_0"), ui.noFindIcon);
    EXPECT_EQ(Picture("Button_1"), ui.dibrusIcon);
    EXPECT_EQ(Picture("Button_2"), ui.treasureMap);
    // Two empty pointers would also compare equal, so the checks above mean something only if the
    // sprites were really loaded.
    ASSERT_TRUE(ui.noFindIcon && ui.treasureMap) << "their sprites are drawn";
    EXPECT_EQ(Text(P, "nameTxt"), Tx("treasuredesc_2"));
    for (const char* hidden : {"sumTxt", "numTxt", "elseNum", "LevelUp"}) EXPECT_FALSE(Shown(P, hidden)) << hidden;
    EXPECT_EQ(Text(P, "InfoTxt"), Tx("treasuredesc_4"));
    Select(2);
    EXPECT_EQ(Text(P, "nameTxt"), Tx("treasuredesc_3"));
    EXPECT_EQ(Text(P, "sumTxt"), Tx("Tid_879"));
    EXPECT_EQ(Text(P, "numTxt"), "2/4");
    EXPECT_EQ(Picture("roleIcon"), ui.dibrusIcon);
    Select(3);
    EXPECT_EQ(Text(P, "nameTxt"), Tx("Tid_887"));
    EXPECT_EQ(Picture("roleIcon"), ui.treasureMap);
    // A complete map is not yet a held treasure, so it cannot be used.
    EXPECT_FALSE(Clickable(P, "Button_Use"));
    EXPECT_EQ(Text(P, "useTxt"), Tx("Tid_452"));
    EXPECT_EQ(Part(P, "selectBox")->transform()->position(), Part(P, "Button_2")->transform()->position());
}

TEST_F(SecretTreasuresTest, HeldCountersDecideTheUseButtonAndTheGateShowsItsExtraCharges) {
    T(1).isAcquire = true;
    T(1).useNumber = 0;
    T(1).extraNumber = 0;
    // The ordinary uses are spent but two extra charges are left, and they alone keep the button
    // active. The first treasure has 0 of both and cannot be used.
    T(4).isAcquire = true;
    T(4).useNumber = 0;
    T(4).extraNumber = 2;
    InPort();
    Open();
    const std::string P = "NewSecretTreasureUI";
    EXPECT_EQ(Picture("Button_0"), T(1).GetIcon());
    EXPECT_EQ(Text(P, "nameTxt"), T(1).GetName());
    EXPECT_EQ(Text(P, "sumTxt"), Tx("Tid_886"));
    EXPECT_EQ(Text(P, "numTxt"), "0/3");
    EXPECT_FALSE(Clickable(P, "Button_Use")) << "both counters at 0";
    EXPECT_FALSE(Shown(P, "elseNum"));
    Select(4);
    EXPECT_TRUE(Shown(P, "elseNum"));
    EXPECT_EQ(Text(P, "elseNum"), Tx("Tid_1066") + "2");
    EXPECT_TRUE(Clickable(P, "Button_Use"));
    EXPECT_FALSE(Shown(P, "LevelUp"));
    Select(2);
    EXPECT_FALSE(Shown(P, "elseNum")) << "not held: hidden";
}

TEST_F(SecretTreasuresTest, TreasureFiveLevelsUpForExactlyItsMaterialsAndStopsAtThree) {
    T(5).isAcquire = true;
    T(5).useNumber = 0;
    User().materialBag["6001"] = 5;
    // One short of the 2 that level 1 asks for, while the other material is there in exactly the 5
    // needed. So one row shows as met and the other in red, and the first press is refused.
    User().materialBag["6003"] = 1;
    User().money = 0;
    InPort();
    Open();
    Select(5);
    const std::string P = "NewSecretTreasureUI";
    EXPECT_FALSE(Shown(P, "sumTxt")) << "no uses";
    EXPECT_EQ(Text(P, "useTxt"), Tx("Tid_338"));
    EXPECT_TRUE(Clickable(P, "Button_Use")) << "the level decides, not the counters";
    ASSERT_TRUE(Shown(P, "LevelUp"));
    EXPECT_EQ(Text(P, "reqneed0"), "5");
    EXPECT_EQ(Text(P, "reqhave0"), "/5");
    EXPECT_EQ(Colour(P, "reqneed0"), (eng::Color{61.0f / 255, 159.0f / 255, 36.0f / 255, 1}));
    EXPECT_EQ(Text(P, "reqneed1"), "2");
    EXPECT_EQ(Colour(P, "reqneed1"), Global::InsufficentRed);
    Press(P, "Button_Use");
    EXPECT_EQ(Reminder(), Tx("Tid_649"));
    EXPECT_EQ(T(5).lv, 1);
    // The box is removed so that the next Reminder reads the answer to the second press.
    UIManager::PopSpecifiedUI("ReminderUI");
    User().materialBag["6003"] = 2;
    Press(P, "Button_Use");
    EXPECT_EQ(Reminder(), Tx("Tid_654"));
    UIManager::PopSpecifiedUI("ReminderUI");
    EXPECT_EQ(T(5).lv, 2);
    // Both stocks are used up to the last piece: 5 - 5 and 2 - 2.
    EXPECT_EQ(User().GetMaterialNum("6001"), 0);
    EXPECT_EQ(User().GetMaterialNum("6003"), 0);
    EXPECT_EQ(Text(P, "nameTxt"), T(5).GetName());
    EXPECT_EQ(Text(P, "reqneed0"), "5") << "level 2's list: 6003,5";
    // The last level is set by hand, and the open panel shows it only after the refresh that
    // follows.
    T(5).lv = 3;
    SecretTreasureUI::GetInstance()->RefreshUI();
    EXPECT_FALSE(Shown(P, "LevelUp"));
    EXPECT_FALSE(Clickable(P, "Button_Use"));
}

TEST_F(SecretTreasuresTest, TheWindTreasureAtSeaClosesTheWindowFirstAndInPortOnlySaysSo) {
    T(8).isAcquire = true;
    T(8).useNumber = 2;
    InPort();
    Open();
    Select(8);
    Press("NewSecretTreasureUI", "Button_Use");
    EXPECT_EQ(Reminder(), Tx("Tid_1035"));
    EXPECT_TRUE(WindowOpen());
    // A refusal in port costs no use.
    EXPECT_EQ(T(8).useNumber, 2);
    UIManager::PopSpecifiedUI("ReminderUI");
    Back();

    AtSea();
    // Drops whatever pause levels the port part left, so the count of 1 at the end can be put down
    // to this visit alone.
    TimePause::Clear();
    Open();
    Select(8);
    Press("NewSecretTreasureUI", "Button_Use");
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(UIManager::GetSpecifiedUI("BackBtn"), nullptr);
    EXPECT_TRUE(UIManager::GetSpecifiedUI("WindSecretTreasureUI"));
    EXPECT_EQ(TimePause::GetCount(), 1) << "the window's level given back, the wind panel's taken";
    // The button has been through two openings by now. A second handler on it would make one tap
    // act twice.
    EXPECT_EQ(Information()->onClick.size(), 1u);
}

}  // namespace
