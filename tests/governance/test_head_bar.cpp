// The head bar's captain button and its skill mark: the window opens once, holds one pause level
// and gives it back with its back button; a street chat or the fishing panel comes first; a
// change of either skill currency redraws both marks.
#include <algorithm>

#include "port/CommonUI.h"
#include "shell/chat/MarketNpcChatUI.h"
#include "shell/chat/StreetNpcChatUI.h"
#include "tests/governance/CaptainFixture.h"

namespace {

using HeadBarTest = CaptainTest;

// These tests compare the pause count, the UI stack and the number of listeners on the captain
// button before and after the window opens. Opening takes the listener off and adds a pause level;
// the back button undoes both. The last test follows a currency change through the HasNewSkill
// flag to the two marks and to the tab the window opens on.
TEST_F(HeadBarTest, TheCaptainButtonWaitsOutAStreetChatAndTheFishingPanelTakingNoPause) {
    InPort();
    MarketNpcChatUI::GetInstance()->InitMarketNpcChatUI(MartetNpcType::dog, "Tid_913", nullptr, true);
    h->Step(2);
    ASSERT_TRUE(StreetNpcChatUI::HasInstance() && StreetNpcChatUI::GetInstance()->NpcChat);
    // The chat may hold a pause of its own, so later counts are compared with this one and not
    // with zero.
    const int held = TimePause::GetCount();
    HeadUI::ShowInfo();
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(TimePause::GetCount(), held);
    // The chat must be gone before the fishing check, or it could be what keeps the window shut.
    StreetNpcChatUI::GetInstance()->DestroyNpcChat();
    h->Step(1);

    // The hook is static, so it is set for this one call and cleared at once; otherwise later
    // tests would find the fishing panel open.
    CommonUI::fishingOpen = [] { return true; };
    HeadUI::ShowInfo();
    CommonUI::fishingOpen = nullptr;
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(TimePause::GetCount(), held);
    EXPECT_EQ(Information()->onClick.size(), 1u) << "still bound";
}

TEST_F(HeadBarTest, OneWindowOnePauseLevelAndBackGivesBothBack) {
    AtSea();
    // Starting from no pause levels lets the counts below be exact: 1 while the window is open, 0
    // after it closes.
    TimePause::Clear();
    stories.clear();
    TapInformation();
    ASSERT_TRUE(WindowOpen());
    EXPECT_EQ(TimePause::GetCount(), 1);
    EXPECT_EQ(stories, std::vector<std::string>{"14"});
    EXPECT_TRUE(Shown("Detail", "ismove")) << "the sea HUD shows the pause";
    EXPECT_EQ(Information()->onClick.size(), 0u);
    TapInformation();
    EXPECT_EQ(TimePause::GetCount(), 1) << "a second tap does nothing";
    auto names = UIManager::StackNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "LeadInformationWindow"), 1);
    Back();
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(UIManager::GetSpecifiedUI("BackBtn"), nullptr);
    EXPECT_EQ(TimePause::GetCount(), 0);
    // A second round shows that closing left nothing behind: a leaked level would make the count 2
    // here.
    TapInformation();
    EXPECT_TRUE(WindowOpen()) << "the button is bound again";
    EXPECT_EQ(TimePause::GetCount(), 1);
    Back();
    EXPECT_EQ(TimePause::GetCount(), 0);
    EXPECT_TRUE(Shown("Detail", "ismove_on"));
    for (const char* panel : {"LeadKnapsack", "FleetMaterial", "LeadSkill", "LeadInformation", "NewSecretTreasureUI"})
        EXPECT_EQ(UIManager::GetSpecifiedUI(panel), nullptr) << panel;
    EXPECT_EQ(Information()->onClick.size(), 1u);
}

TEST_F(HeadBarTest, ACurrencyChangeRedrawsBothMarksAndTheWindowOpensOnTheSkills) {
    InPort();
    EXPECT_FALSE(Shown("HeadUI", "skill_sign"));
    TapInformation();
    EXPECT_FALSE(Shown("LeadInformationWindow", "skill_sign"));
    EXPECT_TRUE(Shown("LeadKnapsack", "sheet")) << "no skill to learn: the resource's toggle";
    EXPECT_EQ(Text("LeadInformationWindow", "Tid_001"), Tx("Tid_659"));
    // Both currencies are needed at once, so 10 of 6803 alone leaves the flag down until the 5 of
    // 6804 arrive.
    User().ChangeMaterialNum("6803", 10);
    EXPECT_FALSE(Global::HasNewSkill) << "skill 1 also costs 5 of 6804";
    User().ChangeMaterialNum("6804", 5);
    EXPECT_TRUE(Global::HasNewSkill);
    EXPECT_TRUE(Shown("HeadUI", "skill_sign"));
    EXPECT_TRUE(Shown("LeadInformationWindow", "skill_sign"));
    Back();
    TapInformation();
    // The tab is chosen from the flag when the window opens: with a skill to learn it is Toggle_3,
    // where the first opening above showed the gem bag.
    EXPECT_TRUE(LeadInformationWindowUI::Open()->IsOn("Toggle_3"));
    EXPECT_EQ(Text("LeadInformationWindow", "Tid_001"), Tx("Tid_660"));
    EXPECT_TRUE(Shown("LeadSkill", "sheet"));
    EXPECT_FALSE(Shown("LeadKnapsack", "sheet"));
    // 5 - 1 = 4 is below the price again, so the marks must also go out when a currency drops.
    User().ChangeMaterialNum("6804", -1);
    EXPECT_FALSE(Shown("HeadUI", "skill_sign"));
    EXPECT_FALSE(Shown("LeadInformationWindow", "skill_sign"));
    // No bar and no window: the flag alone follows.
    UIManager::Clear();
    User().ChangeMaterialNum("6804", 1);
    EXPECT_TRUE(Global::HasNewSkill);
    // With the UI cleared these calls have nothing to draw on; the test passes if they return
    // without touching a missing bar or window.
    HeadUI::RefreshSkillSign();
    HeadUI::RefreshUpLoadState();
    LeadInformationWindowUI::RefreshSkillSign();
}

}  // namespace
