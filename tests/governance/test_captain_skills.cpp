// The captain skills tab: the grid's marks, the detail panel's price and prerequisite, and the
// learning: refused without the prerequisite even when affordable, learnt for exactly its price,
// a skill without a science price learnt without any, and the marks following.
#include "governance/captain/LeadSkillUI.h"
#include "shell/util/StringUtil.h"
#include "tests/data/SampleCopy.h"
#include "tests/governance/CaptainFixture.h"

namespace {

// The tests fill the material bag, open the window on its skills tab and press a grid button to
// bring up SkillInfo, whose Button_2 tries to learn the skill. The outcome is then read from the
// learnt list and the bag as well as from the panel, the grid and the skill marks, so a refusal
// that still took materials would fail. Two tests first rewrite the CharacterSkill table; they
// must do so and forget what was read before Open, or the screen would show the old rows.
class CaptainSkillsTest : public CaptainTest {
protected:
    // ASSERT_TRUE leaves just this helper when it fails, so the calling test still runs on and
    // reports its own failures too.
    void Open() {
        InPort();
        TapInformation();
        ASSERT_TRUE(WindowOpen());
        Toggle("Toggle_3");
    }
    // The button number is also the skill id: Detail(14) and SkillName(14) mean the same skill.
    void Detail(int n) { Press("LeadSkill", "Button" + std::to_string(n)); }
    static std::string SkillName(int id) { return User().characterSkill.GetCharacterSkillInformation(id)->name; }
    static bool Learnt(int n) { return Shown("LeadSkill", "Image" + std::to_string(n) + "_2"); }
};

// With 500 of both currencies the price cannot be the cause of the refusal, which leaves the
// missing prerequisite.
TEST_F(CaptainSkillsTest, AMissingPrerequisiteIsNamedWithItsGroupEvenWhenThePriceIsHeld) {
    User().materialBag["6803"] = 500;
    User().materialBag["6804"] = 500;
    Open();
    Detail(14);  // needs 13, the first of the second group
    EXPECT_EQ(Text("SkillInfo", "Tid_001"), Tx("Tid_794"));
    EXPECT_EQ(Text("SkillInfo", "requireSkill"), SkillName(13));
    EXPECT_EQ(Text("SkillInfo", "skillType"), Tx("Tid_329"));
    Press("SkillInfo", "Button_2");
    std::string line = Tx("chatId_453");
    // The three places in the line take the prerequisite's group, the prerequisite's name and the
    // name of the skill being asked for.
    StringUtil::ReplaceAll(line, "a%", Tx("Tid_794"));
    StringUtil::ReplaceAll(line, "s%", SkillName(13));
    StringUtil::ReplaceAll(line, "d%", SkillName(14));
    EXPECT_TRUE(Said(line)) << line;
    EXPECT_TRUE(User().characterSkill.characterSkillsLearned.empty());
    EXPECT_EQ(User().GetMaterialNum("6803"), 500);
    EXPECT_TRUE(Shown("SkillInfo", "skill_1")) << "the panel stays";
    EXPECT_FALSE(Shown("SkillInfo", "skill_2"));
    EXPECT_FALSE(Shown("SkillInfo", "requireSkill_1"));
    TapThroughChat();
    Press("SkillInfo", "Button_1");
    EXPECT_EQ(UIManager::GetSpecifiedUI("SkillInfo"), nullptr);
    // A first skill of the first group has no prerequisite.
    Detail(1);
    EXPECT_EQ(Text("SkillInfo", "Tid_001"), Tx("Tid_795"));
    EXPECT_EQ(Text("SkillInfo", "requireSkill"), Tx("cmsg_portiinfo_01"));
}

// Skill 1 costs 10 of 6803 and 5 of 6804. The bag starts with exactly enough of the first and one
// too few of the second.
TEST_F(CaptainSkillsTest, TheExactPriceLearnsLeavesNoneAndTheMarksFollow) {
    User().materialBag["6803"] = 10;
    User().materialBag["6804"] = 4;
    Open();
    Detail(1);
    EXPECT_EQ(Text("SkillInfo", "moneyTxt0"), "10");
    EXPECT_EQ(Text("SkillInfo", "needMoneyTxt0"), "/10");
    // Holding exactly the price already counts as enough: 10 held against 10 is green.
    EXPECT_EQ(Colour("SkillInfo", "moneyTxt0"), (eng::Color{0, 1, 0, 1}));
    // Despite its name this part shows the amount held, after a slash: 4 are held while the price
    // is 5.
    EXPECT_EQ(Text("SkillInfo", "needMoneyTxt1"), "/4");
    EXPECT_EQ(Colour("SkillInfo", "moneyTxt1"), Global::InsufficentRed);
    Press("SkillInfo", "Button_2");
    EXPECT_TRUE(UIManager::GetSpecifiedUI("ReminderUI")) << "Tid_649";
    EXPECT_TRUE(User().characterSkill.characterSkillsLearned.empty());
    UIManager::PopSpecifiedUI("ReminderUI");
    // 4 + 1 = 5 completes the price while the panel is still open. Going through ChangeMaterialNum
    // also redraws the head bar's mark, and the next press must go by the new amount.
    User().ChangeMaterialNum("6804", 1);
    EXPECT_TRUE(Shown("HeadUI", "skill_sign"));
    Press("SkillInfo", "Button_2");
    EXPECT_EQ(User().characterSkill.characterSkillsLearned, std::vector<int32_t>{1});
    EXPECT_EQ(User().GetMaterialNum("6803"), 0);
    EXPECT_EQ(User().GetMaterialNum("6804"), 0);
    EXPECT_EQ(UIManager::GetSpecifiedUI("SkillInfo"), nullptr);
    std::string line = Tx("Tid_778");
    StringUtil::ReplaceAll(line, "d%", SkillName(1));
    EXPECT_TRUE(Said(line));
    EXPECT_TRUE(Learnt(1));
    EXPECT_FALSE(Shown("LeadSkill", "Image1_1"));
    EXPECT_FALSE(Learnt(2));
    // Nothing is left to pay for another skill, so the flag falls and both marks go with it.
    EXPECT_FALSE(Global::HasNewSkill);
    EXPECT_FALSE(Shown("HeadUI", "skill_sign"));
    EXPECT_FALSE(Shown("LeadInformationWindow", "skill_sign"));
    // Learnt: named so, and not to be learnt again.
    TapThroughChat();
    Detail(1);
    EXPECT_EQ(Text("SkillInfo", "Button_2_Text"), Tx("Tid_328"));
    EXPECT_EQ(Text("SkillInfo", "skillType"), Tx("Tid_328"));
    EXPECT_FALSE(Clickable("SkillInfo", "Button_2"));
}

TEST_F(CaptainSkillsTest, ASkillWithoutAsciencePriceShowsOneAndLearnsWithoutAny) {
    SampleCopy copy;
    copy.Edit("CharacterSkill", [](SampleCopy::OJson& t) { t["7"]["sciencecost"] = "0"; });
    // The edited table goes into the assets directory the fixture uses, which leaves the shipped
    // file as it is.
    ASSERT_TRUE(eng::Files::WriteFileAtomic(assets_->path() + "/JsonData/CharacterSkill.json",
                                            copy.Read("CharacterSkill.json")));
    ForgetReadAssets();
    // The user's skill object may still hold what came from the old rows, so it is built anew once
    // the read assets are forgotten.
    User().characterSkill = CharacterSkill();
    // 70 is exactly the price of skill 7, and no 6804 is put in the bag, so a leftover demand for
    // it would show as a refusal.
    User().materialBag["6803"] = 70;
    Open();
    Detail(7);
    EXPECT_TRUE(Shown("SkillInfo", "moneyTxt0"));
    for (const char* p : {"moneyTxt1", "needMoneyTxt1", "icon1"}) EXPECT_FALSE(Shown("SkillInfo", p)) << p;
    Press("SkillInfo", "Button_2");
    EXPECT_EQ(User().characterSkill.characterSkillsLearned, std::vector<int32_t>{7});
    EXPECT_EQ(User().GetMaterialNum("6803"), 0);
    EXPECT_TRUE(Learnt(7));
}

// Taking row 24 away leaves 23 skills for 24 buttons, and prerequisite 99 has no row to take a
// name from.
TEST_F(CaptainSkillsTest, AShortTreeHidesTheButtonsLeftAndAnUnknownPrerequisiteIsNamedByItsId) {
    SampleCopy copy;
    copy.Edit("CharacterSkill", [](SampleCopy::OJson& t) {
        t.erase("24");
        t["7"]["pre_id"] = "99";
    });
    ASSERT_TRUE(eng::Files::WriteFileAtomic(assets_->path() + "/JsonData/CharacterSkill.json",
                                            copy.Read("CharacterSkill.json")));
    ForgetReadAssets();
    User().characterSkill = CharacterSkill();
    User().materialBag["6803"] = 500;
    User().materialBag["6804"] = 500;
    // The capture has to start before Open, because the warning about the short table is logged
    // while the tab is being set up.
    eng::LogCapture log;
    Open();
    EXPECT_TRUE(log.Contains("fewer than the 24 buttons")) << log.text();
    EXPECT_FALSE(Shown("LeadSkill", "Button24"));
    EXPECT_TRUE(Shown("LeadSkill", "Button23"));
    Detail(7);
    EXPECT_EQ(Text("SkillInfo", "requireSkill"), "99");
    Press("SkillInfo", "Button_2");
    std::string line = Tx("chatId_453");
    StringUtil::ReplaceAll(line, "a%", Tx("Tid_794"));
    StringUtil::ReplaceAll(line, "s%", "99");
    StringUtil::ReplaceAll(line, "d%", SkillName(7));
    EXPECT_TRUE(Said(line)) << line;
    // A prerequisite that cannot be found counts as not learnt, so the skill is refused although
    // 500 of each currency are held.
    EXPECT_TRUE(User().characterSkill.characterSkillsLearned.empty());
}

}  // namespace
