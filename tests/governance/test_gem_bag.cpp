// The gem bag tab: one slot per gem held, the first 24; the selected gem's details; throwing one
// away after the confirmation takes the first of its kind and selects the first slot again.
#include "data/rows/items/GemConf.h"
#include "governance/captain/LeadKnapsackUI.h"
#include "shell/dialogs/JudgeUI.h"
#include "tests/governance/CaptainFixture.h"

namespace {

class GemBagTest : public CaptainTest {
protected:
    void Open(std::vector<std::string> gems) {
        User().backpack.treasureBag = std::move(gems);
        if (!HeadUI::HasInstance() || !HeadUI::GetInstance()->headUI) InPort();
        TapInformation();
        ASSERT_TRUE(WindowOpen());
        Toggle("Toggle_1");
    }
    static int IconsShown() {
        int n = 0;
        for (int i = 3; i <= 26; ++i) n += Shown("LeadKnapsack", "icon_" + std::to_string(i));
        return n;
    }
    static std::vector<int> Frames() {
        std::vector<int> on;
        for (int i = 3; i <= 26; ++i)
            if (Shown("LeadKnapsack", "selectBox_" + std::to_string(i))) on.push_back(i);
        return on;
    }
};

TEST_F(GemBagTest, NoGemsShowNothingAndMoreThan24ShowTheFirst24) {
    Open({});
    EXPECT_EQ(IconsShown(), 0);
    EXPECT_TRUE(Frames().empty());
    for (const char* p : {"Image_3", "Bth_1", "Bth_2"}) EXPECT_FALSE(Shown("LeadKnapsack", p)) << p;
    Back();
    std::vector<std::string> many;
    for (int i = 0; i < 26; ++i) many.push_back("gem_" + std::to_string(1 + i % 5));
    many[24] = many[25] = "gem_9";  // beyond the slots, and without a row: never looked at
    eng::LogCapture log;
    Open(many);
    EXPECT_EQ(IconsShown(), 24);
    EXPECT_FALSE(log.Contains("gem_9"));
    EXPECT_EQ(Frames(), std::vector<int>{3});
    EXPECT_EQ(Text("LeadKnapsack", "text_2"), GemConf::ById("gem_1")->name);
    EXPECT_EQ(Text("LeadKnapsack", "text_4"), GemConf::ById("gem_1")->GetTypeName());
    // A slot selected many times over is selected once.
    for (int i = 0; i < 3; ++i) LeadKnapsackUI::GetInstance()->Refresh();
    Press("LeadKnapsack", "Bth_5");
    EXPECT_EQ(Frames(), std::vector<int>{5});
    EXPECT_EQ(Text("LeadKnapsack", "text_2"), GemConf::ById("gem_3")->name);
}

TEST_F(GemBagTest, ThrowingOneOfTwoAwayTakesTheEarlierAndSelectsTheFirstSlotAgain) {
    Open({"gem_1", "gem_2", "gem_1", "gem_3"});
    Press("LeadKnapsack", "Bth_5");  // the second gem_1
    Press("LeadKnapsack", "Bth_1");
    ASSERT_TRUE(JudgeUI::GetInstance()->GetJudgeUI());
    EXPECT_EQ(Text("JudgeUI", "judge_box_text"), Tx("Tid_835"));
    Press("JudgeUI", "judge_button_no");
    EXPECT_EQ(User().backpack.treasureBag.size(), 4u);
    Press("LeadKnapsack", "Bth_1");
    Press("JudgeUI", "judge_button_yes");
    EXPECT_FALSE(JudgeUI::GetInstance()->GetJudgeUI());
    EXPECT_EQ(User().backpack.treasureBag, (std::vector<std::string>{"gem_2", "gem_1", "gem_3"}));
    EXPECT_EQ(IconsShown(), 3);
    EXPECT_EQ(Frames(), std::vector<int>{3});
    EXPECT_EQ(Text("LeadKnapsack", "text_2"), GemConf::ById("gem_2")->name);
    EXPECT_TRUE(WindowOpen());
}

}  // namespace
