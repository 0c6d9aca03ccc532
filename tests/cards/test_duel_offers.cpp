// The duel offers: the pub's wager panel and the sailor's and task's offer panel.
#include "cards/PrepareCardSailorUI.h"
#include "cards/PrepareCardUI.h"
#include "cards/offers/DuelRecord.h"
#include "engine/ui/Slider.h"
#include "governance/PubMainUI.h"
#include "governance/pub/PubManager.h"
#include "story/SideStory.h"
#include "tests/cards/DuelFixture.h"

namespace {
std::string TextAt(eng::GameObject* panel, const char* name) {
    eng::GameObject* g = panel ? panel->FindDeep(name) : nullptr;
    auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
    return t ? t->text() : "<none>";
}
}  // namespace

TEST(DuelRecord, PlayedAndWinRateWithOneDecimal) {
    // No duels at all must not divide by zero, and this case prints without a decimal. Two wins
    // and one loss give 2 / 3 = 66.67, rounded to 66.7.
    EXPECT_EQ(DuelRecord::WinPer(0, 0), "0%");
    EXPECT_EQ(DuelRecord::WinPer(2, 1), "66.7%");
    EXPECT_EQ(DuelRecord::WinPer(3, 0), "100.0%");
    EXPECT_EQ(DuelRecord::Played(2, 1), 3);
}

TEST_F(DuelTest, TheWagerSliderMovesThroughThreeStakesAndStopsAtBothEnds) {
    NewGameInPort();
    FillDeck();
    // Set before the panel opens, because the panel's record texts are read right after: 2 + 1 = 3
    // played.
    User().cardWinTimes = 2;
    User().cardLoseTimes = 1;
    UIManager::Clear();
    PubMainUI::InitPrepareCard();
    h->Step(1);
    eng::GameObject* panel = PrepareCardUI::prepareCardUI.get();
    ASSERT_TRUE(panel);
    ASSERT_EQ(PubManager::wagerList.size(), 3u);
    EXPECT_EQ(TextAt(panel, "Text_5"), "3");
    EXPECT_EQ(TextAt(panel, "Text_7"), "66.7%");
    auto* slider = panel->FindDeep("slider")->GetComponent<eng::Slider>();
    // The slider stands at (step + 1) * 100 / 3, so steps 0, 1 and 2 give 33.3, 66.7 and 100. The
    // fourth row presses AddBtn once more at the top and must change neither the step nor the
    // stake.
    struct Step {
        void (*press)();
        int step;
        float slider;
    };
    for (const Step& s : {Step{&PrepareCardUI::ReduceBtn, 0, 100.0f / 3}, Step{&PrepareCardUI::AddBtn, 1, 200.0f / 3},
                          Step{&PrepareCardUI::AddBtn, 2, 100.0f}, Step{&PrepareCardUI::AddBtn, 2, 100.0f}}) {
        s.press();
        EXPECT_EQ(PubManager::cardWagerChoose, s.step);
        EXPECT_NEAR(slider->value(), s.slider, 0.01f);
        EXPECT_EQ(CardSceneInitData::money, PubManager::wagerList[static_cast<size_t>(s.step)].money);
        EXPECT_EQ(TextAt(panel, "box_content_1"), std::to_string(CardSceneInitData::money));
    }
}

TEST_F(DuelTest, ATaskOfferShowsItsGiftCardAndItsBackDropsThePendingDuelOnly) {
    NewGameInPort();
    FillDeck();
    // Kept as a shared pointer so the test can check later that the very same task object was
    // handed on to the port.
    auto task = std::make_shared<SideStory>();
    // deck_6003's gift holds card_11; deck_6004's none.
    PrepareCardSailorUI::InitPrepareCardUI("deck_6003", task);
    h->Step(1);
    eng::GameObject* offer = PrepareCardSailorUI::PrepareCardSailor.get();
    ASSERT_TRUE(offer);
    eng::GameObject* gift = offer->FindDeep("GiftCard");
    ASSERT_TRUE(gift);
    EXPECT_TRUE(gift->activeSelf());
    EXPECT_EQ(TextAt(gift, "name"), Card::ById("card_11")->name);
    EXPECT_FALSE(offer->FindDeep("title_text_3")->activeSelf());
    // Into the duel: a task duel with no stake, back to the main screen with the task.
    PrepareCardSailorUI::InitTaskCardBattle();
    EXPECT_EQ(CardSceneInitData::cardBattleType, CardBattleType::sideTask);
    EXPECT_EQ(PortSceneInitData::portLocationType, PortBuildId::main);
    EXPECT_EQ(PortSceneInitData::sideStory, task);
    // The scene change takes a number of frames, so the test steps until the duel scene is there,
    // with 1200 steps as the upper bound.
    ASSERT_TRUE(h->StepUntil([&] { return h->sceneName() == "Card"; }, 1200));
    // Another offer, left by its back button: the pending task duel is dropped.
    Go("Port");
    PrepareCardSailorUI::InitPrepareCardUI("deck_6004", task);
    h->Step(1);
    EXPECT_FALSE(PrepareCardSailorUI::PrepareCardSailor->FindDeep("GiftCard")->activeSelf());
    // Puts a pending task duel in place by hand, so the back button has something to drop: both
    // the task and the battle type must be cleared.
    PortSceneInitData::sideStory = task;
    CardSceneInitData::cardBattleType = CardBattleType::sideTask;
    TapPath("UI/BackBtn(Clone)/BackBtn_body/backBtn");
    h->Step(1);
    EXPECT_FALSE(PortSceneInitData::sideStory);
    EXPECT_EQ(CardSceneInitData::cardBattleType, CardBattleType::NULL_);
    EXPECT_FALSE(PrepareCardSailorUI::PrepareCardSailor);
    // A sailor's offer shows no gift and its back clears nothing.
    PrepareCardSailorUI::InitPrepareCardUI(PrepareCardSailorUI::Data{{"battleID", "deck_6001"}, {"name", "Tid_sailor_6001"}}, true);
    h->Step(1);
    EXPECT_FALSE(PrepareCardSailorUI::PrepareCardSailor->FindDeep("GiftCard")->activeSelf());
    // Set after the offer opened, so only Back could change it. Unlike on a task's offer, it must
    // still be there afterwards.
    CardSceneInitData::cardBattleType = CardBattleType::recruitSailor;
    PrepareCardSailorUI::Back();
    EXPECT_EQ(CardSceneInitData::cardBattleType, CardBattleType::recruitSailor);
}
