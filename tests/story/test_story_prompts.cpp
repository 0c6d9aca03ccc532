// The HUD's story prompts: the heads and their signs, the cat's goal, the man in black's rows, and
// the resources they need.
#include "engine/ui/Graphic.h"
#include "explore/fishing/FishingUI.h"
#include "shell/cache/LanguageUtil.h"
#include "tests/shell/ResourceChecks.h"
#include "tests/story/StoryFixture.h"

namespace {

// Builds the HUD on top of the story fixture, so each test starts with the heads in place and no
// prompt open.
class PromptTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        CatUI::InitCatUI();
        h->Step(1);
    }
    static CatUI& Ui() { return *CatUI::GetInstance(); }
    // A part that is absent from the bag, null or switched off counts as not shown. activeSelf
    // reads the part's own switch and not its parents', so a part can be "shown" inside a hidden
    // group.
    static bool Shown(const DecendantsBag& bag, const std::string& part) {
        auto it = bag.find(part);
        return it != bag.end() && it->second && it->second->activeSelf();
    }
    // Gives a marker instead of an empty string when the part or its text is missing, so a failed
    // comparison tells the two apart.
    static std::string TextOf(const DecendantsBag& bag, const std::string& part) {
        auto it = bag.find(part);
        auto* t = it != bag.end() && it->second ? it->second->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : std::string("(no text)");
    }
};

// The cat's head is a toggle: the first click opens the prompt, puts the sign out and takes one
// pause, the second closes it and gives the pause back.
TEST_F(PromptTest, TheCatSignLightsWithTheChainAndTheCatTellsTheLastStep) {
    EXPECT_FALSE(Shown(Ui().CatUIDecendantsBag, "cat_sign"));
    Report("1", "32221");
    ReadAll();
    EXPECT_TRUE(Shown(Ui().CatUIDecendantsBag, "cat_sign"));

    CatUI::ClickCat();
    ASSERT_TRUE(Ui().cat);
    EXPECT_FALSE(Shown(Ui().CatUIDecendantsBag, "cat_sign"));
    EXPECT_TRUE(Shown(Ui().CatUIDecendantsBag, "cat_headUp"));
    // The prompt tells of mainstory_1, the step just played, although the chain is already waiting
    // on mainstory_2.
    EXPECT_EQ(TextOf(Ui().catDecendantsBag, "Text_2"), LanguageUtil::get("mainstory_1_title"));
    EXPECT_EQ(TextOf(Ui().catDecendantsBag, "Text_4"), LanguageUtil::get("mainstory_1_target"));
    EXPECT_FALSE(TextOf(Ui().catDecendantsBag, "Text_talk").empty());
    EXPECT_EQ(TimePause::GetCount(), 1);
    CatUI::ClickCat();
    EXPECT_FALSE(UIManager::GetSpecifiedUI("cat"));
    EXPECT_EQ(TimePause::GetCount(), 0);

    CatUI::InitCatUI();  // the HUD built again
    EXPECT_FALSE(Shown(Ui().CatUIDecendantsBag, "cat_sign"));
}

// The second click has to close the cat's own panel and not whatever was opened last.
TEST_F(PromptTest, ClosingAPromptLeavesABoxOpenedOverIt) {
    CatUI::ClickCat();
    ASSERT_TRUE(UIManager::GetSpecifiedUI("cat"));
    NpcChatControl::ShowNpcChat("chatId_144");
    h->Step(1);
    ASSERT_TRUE(BoxOpen());
    CatUI::ClickCat();
    EXPECT_FALSE(UIManager::GetSpecifiedUI("cat"));
    EXPECT_TRUE(BoxOpen());
}

// With this panel up neither head may open its prompt, and a refused click must not leave a pause
// behind.
TEST_F(PromptTest, TheHeadsIgnoreClicksWhileFishing) {
    UIManager::PushUI("Common/marketNPC3");
    CatUI::ClickCat();
    CatUI::ClickBlack();
    EXPECT_FALSE(UIManager::GetSpecifiedUI("cat"));
    EXPECT_FALSE(UIManager::GetSpecifiedUI("man"));
    EXPECT_EQ(TimePause::GetCount(), 0);
}

// Rows are filled from the top without gaps: the rank task, the market task, then the side stories
// in their list order. Four tasks leave row 5 showing its empty form.
TEST_F(PromptTest, TheManListsRankMarketAndSideStoriesInOrder) {
    auto rank = std::make_shared<RankTask>("ranktask_1");
    rank->taskStatus = TaskStatus::finished;
    Task().ranktask = rank;
    auto market = std::make_shared<MarketTask>(*MarketTaskConf::ById("markettask_1"));
    market->progress = 1;
    Task().marketTask = market;
    Task().sideStorys = {SideStory("side_2"), SideStory("t_keep")};
    CatUI::ClickBlack();
    const DecendantsBag& bag = Ui().manDecendantsBag;
    const char* groups[] = {"_rank", "_help", "_sidestory", "_sidestory"};
    for (int n = 1; n <= 4; ++n) {
        const std::string item = "Item_" + std::to_string(n);
        SCOPED_TRACE(item);
        EXPECT_FALSE(Shown(bag, item + "_none"));
        // Exactly one group may be on in a row. Rows count from 1 and the array from 0, so Item_3
        // is checked against groups[2].
        for (const char* g : {"_rank", "_help", "_sidestory"}) EXPECT_EQ(Shown(bag, item + g), g == std::string(groups[n - 1])) << g;
    }
    EXPECT_TRUE(Shown(bag, "Item_5_none"));
    EXPECT_EQ(TextOf(bag, "Item_1_rank_3"), LanguageUtil::get("Tid_759"));
    // The count is the progress set above over the goal: 1 of 3.
    EXPECT_EQ(TextOf(bag, "Item_2_help_7"), LanguageUtil::get("Tid_1077") + "1/3");
    EXPECT_TRUE(Shown(bag, "Item_3_marry_2")) << "side_2 runs 60 days";
    EXPECT_TRUE(Shown(bag, "Item_3_sidestory_button"));
    EXPECT_FALSE(Shown(bag, "Item_4_sidestory_button")) << "a story that must be kept";
    EXPECT_EQ(TextOf(bag, "BG_TEXT_2").empty(), false);

    // Giving the first side story up, from its row.
    std::string why;
    // The button in row 3 belongs to side_2, the first side story. It asks first, and yes removes
    // that story alone, closes the man's panel and releases the pauses.
    EXPECT_TRUE(h->Tap("UI/man(Clone)/frame/Item_3/Item_3_sidestory/Item_3_sidestory_button", &why)) << why;
    h->Step(1);
    EXPECT_TRUE(h->Tap("UI/JudgeUI(Clone)/frame/judge_button_yes", &why)) << why;
    h->Step(1);
    ASSERT_EQ(Task().sideStorys.size(), 1u);
    EXPECT_EQ(Task().sideStorys[0].id, "t_keep");
    EXPECT_FALSE(UIManager::GetSpecifiedUI("man"));
    EXPECT_EQ(TimePause::GetCount(), 0);

    // Rows aren't reserved for a kind of task: with the rank and market tasks gone, t_keep moves
    // up from row 4 to row 1.
    Task().ranktask.reset();
    Task().marketTask.reset();
    CatUI::ClickBlack();
    EXPECT_TRUE(Shown(Ui().manDecendantsBag, "Item_1_sidestory")) << "side stories alone start at row 1";
}

using StoryPromptResources = EngineTest;
// The list comes from CatUI itself, so a part added there is checked here without a change to this
// test.
TEST_F(StoryPromptResources, TheShippedPanelsHaveTheirParts) { ExpectShippedPanels(CatUI::RequiredParts()); }

}  // namespace
