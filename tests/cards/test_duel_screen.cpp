// The duel screen through the event system: taps, panels, timings, three rounds to the popup.
#include "tests/cards/DuelFixture.h"

namespace {
// Board cards are tapped by this prefix plus the object's own name, such as playercard_1.
const std::string kBoard = "UI/BaseCardWord(Clone)/";
}

TEST_F(DuelTest, TapsChooseOnlyPlayerCardsAndOnlyWhileChoosing) {
    NewGameInPort();
    FillDeck();
    EnterDuel("wager_deck_1", CardBattleType::normalBattle);
    EXPECT_EQ(Duel().cardState, CardState::begin);
    // The opening display covers the board.
    std::string error;
    // The tap's error text is not checked; what counts is that the state stays at begin.
    h->Tap(kBoard + "playercard_1", &error);
    EXPECT_EQ(Duel().cardState, CardState::begin);
    h->Wait(1.1f);
    ASSERT_EQ(Duel().cardState, CardState::cardselect);
    // The title shows the current round out of three.
    EXPECT_EQ(CardSceneUI::Child(CardSceneUI::GetInstance()->BaseCardWord.get(), "title_2")->GetComponent<eng::Text>()->text(), "1/3");
    // An opponent card: its detail with a cancel only.
    TapPath(kBoard + "enemycard_2");
    h->Step(1);
    EXPECT_EQ(Duel().cardState, CardState::cardinfo);
    EXPECT_TRUE(CardSceneUI::GetInstance()->EnemySelectBtn);
    EXPECT_FALSE(CardSceneUI::GetInstance()->PlayerSelectBtn);
    // The shown card ignores a tap; another card replaces the detail.
    eng::GameObject* shown = CardSceneUI::GetInstance()->CardInfo.get();
    TapPath(kBoard + "enemycard_2");
    h->Step(1);
    // Comparing pointers proves that the second tap did not rebuild the detail, which a check on
    // its contents could miss.
    EXPECT_EQ(CardSceneUI::GetInstance()->CardInfo.get(), shown);
    TapPath(kBoard + "playercard_3");
    h->Step(1);
    EXPECT_TRUE(CardSceneUI::GetInstance()->PlayerSelectBtn);
    EXPECT_FALSE(CardSceneUI::GetInstance()->EnemySelectBtn);
    // Board names count from 1 and playerCards from 0, so playercard_3 is index 2. The round card
    // is already set by opening the detail, before Button_2 confirms it.
    EXPECT_EQ(Duel().PlayerRoundCard()->id, Duel().playerCards[2].id);
    TapPath("UI/PlayerSelectBtn(Clone)/Button_2");
    h->Step(1);
    EXPECT_EQ(Duel().cardState, CardState::efStart);
    // The fight panel covers the board: no card can be chosen now.
    const std::string played = Duel().PlayerRoundCard()->id;
    h->Tap(kBoard + "playercard_1", &error);
    EXPECT_EQ(Duel().PlayerRoundCard()->id, played);
    EXPECT_EQ(Duel().cardState, CardState::efStart);
}

// The waits straddle the limits counted from the confirming tap. At 0.9 s the effects still run,
// at 1.1 s the fight has begun. It still runs at 3.4 s and is over at 3.7 s, past 1 + 2.5. The
// round-end panel is up by 5.3 s, past the further 1.5.
TEST_F(DuelTest, ARoundTakesOneTwoAndAHalfAndOneAndAHalfSecondsAndThreeRoundsAlwaysEnd) {
    NewGameInPort();
    FillDeck();
    EnterDuel("wager_deck_1", CardBattleType::normalBattle);
    h->Wait(1.1f);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(Duel().cardState, CardState::cardselect);
        EXPECT_EQ(Duel().round, round);
        // The round number doubles as the card number, so the three rounds play three different
        // cards.
        TapPath(kBoard + "playercard_" + std::to_string(round));
        h->Step(1);
        TapPath("UI/PlayerSelectBtn(Clone)/Button_2");
        h->Step(1);
        h->Wait(0.9f);
        EXPECT_EQ(Duel().cardState, CardState::efStart);
        h->Wait(0.2f);
        EXPECT_EQ(Duel().cardState, CardState::battle);
        h->Wait(2.3f);
        EXPECT_EQ(Duel().cardState, CardState::battle);
        h->Wait(0.3f);
        EXPECT_EQ(Duel().cardState, CardState::count);
        EXPECT_FALSE(CardSceneUI::GetInstance()->RoundEnd);
        h->Wait(1.6f);
        ASSERT_TRUE(CardSceneUI::GetInstance()->RoundEnd);
        // Low HP ends nothing early.
        if (round == 1) Duel().playerHp = -5;
        TapPath("UI/RoundEnd(Clone)/frame/Button_1");
        h->Step(2);
    }
    EXPECT_EQ(Duel().cardState, CardState::dust);
    EXPECT_TRUE(CommonUI::GetInstance()->PopUpWindows);
    // Who wins is not fixed here, so the sum is checked: exactly one result is recorded, whichever
    // it is.
    EXPECT_EQ(User().cardWinTimes + User().cardLoseTimes, 1);
}

TEST_F(DuelTest, AHitOfAttackZeroOpensNoDamageNumber) {
    NewGameInPort();
    FillDeck();
    EnterDuel("wager_deck_1", CardBattleType::normalBattle);
    h->Wait(1.1f);
    TapPath(kBoard + "playercard_1");
    h->Step(1);
    TapPath("UI/PlayerSelectBtn(Clone)/Button_2");
    h->Step(1);
    // After the effects, before the hit: the player's card outpowers with no attack.
    Duel().PlayerRoundCard()->pow = 99;
    // Power decides who strikes and attack how hard, so 99 and 0 give a won clash with an empty
    // hit.
    Duel().PlayerRoundCard()->atk = 0;
    const int32_t enemyHp = Duel().enemyHp;
    // 3.6 s covers the 1 s of effects and the 2.5 s fight, which puts the check just inside count.
    h->Wait(3.6f);
    EXPECT_EQ(Duel().cardState, CardState::count);
    EXPECT_EQ(Duel().enemyHp, enemyHp);
    EXPECT_FALSE(CardSceneUI::GetInstance()->EnemyHurt);
    EXPECT_FALSE(CardSceneUI::GetInstance()->PlayerHurt);
}
