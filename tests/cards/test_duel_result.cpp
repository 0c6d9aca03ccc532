// The one result step of a classic duel: verdict, record, money, gifts, drop card, the pub's lines.
#include "cards/CardResultStep.h"
#include "tests/cards/DuelFixture.h"
#include "world/Map.h"

TEST_F(DuelTest, ADrawCountsAsALossMovesNoMoneyAndShowsZero) {
    NewGameInPort();
    FillDeck();
    EnterDuel("wager_deck_1", CardBattleType::normalBattle, 500);
    // Read after the duel was entered and before it ends, so the comparison covers the settlement
    // alone.
    const int64_t money = User().money;
    // Equal points on both sides make the draw; the loss counter still goes up by one.
    Duel().EndWith(5, 5);
    h->Step(1);
    EXPECT_EQ(PortSceneInitData::cardResult, CardResult::pin);
    EXPECT_EQ(User().cardLoseTimes, 1);
    EXPECT_EQ(User().cardWinTimes, 0);
    EXPECT_EQ(User().money, money);
    eng::GameObject* popup = CommonUI::GetInstance()->PopUpWindows.get();
    ASSERT_TRUE(popup);
    EXPECT_EQ(CardSceneUI::Child(popup->FindDeep("back"), "Text_2")->GetComponent<eng::Text>()->text(), "0");
    EXPECT_EQ(CardSceneUI::Child(popup, "Text_1")->GetComponent<eng::Text>()->text(), LanguageUtil::get("chatId_288"));
    EXPECT_EQ(CardSceneInitData::talkIdOnPort, "deck_lose") << "a drawn wager is the house's lose talk";
}

TEST_F(DuelTest, AnUnpayableLossTakesNothingAndStillCounts) {
    NewGameInPort();
    FillDeck();
    EnterDuel("wager_deck_1", CardBattleType::normalBattle, 500);
    // Lowered after entering, so the stake of 500 is more than the player holds. The balance has
    // to stay at 100, neither emptied nor driven negative.
    User().money = 100;
    PortSceneInitData::cardResult = CardResult::win;  // a stale result from before
    Duel().EndWith(1, 32);
    h->Step(1);
    EXPECT_EQ(PortSceneInitData::cardResult, CardResult::lose);
    EXPECT_EQ(User().money, 100);
    EXPECT_EQ(User().cardLoseTimes, 1);
}

TEST_F(DuelTest, AWonWagerGrantsTheGiftAndANewDropCardOrAHintButNeverBoth) {
    struct Case {
        const char* what;
        bool ownCard11;    // the deck's gift card
        bool ownAreaCards; // every card of the home section's area
        // Together with ownCard11 this picks the branch: a new gift card is shown, an owned one
        // turns into a hint while the area still has an unowned card, and otherwise there is
        // neither.
        std::optional<std::string> chat;
        bool shown;
    };
    const Case cases[] = {
        {"a new card", false, false, "chatId_281", true},
        {"owned: a hint of an unowned area card", true, false, "card_21_getinfo", false},
        {"owned and every area card owned: nothing", true, true, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The user is rebuilt for every case, or the cards won in one would count as owned in the
        // next.
        Grid::userData.reset();
        NewGameInPort();
        FillDeck();
        if (c.ownCard11) User().AddCard("card_11", true);
        // The home section's area "1": every card of it owned, or all but card_21.
        for (const auto& card : Global::GetAllCards())
            if (card->area == "1" && (c.ownAreaCards || card->id != "card_21")) User().AddCard(card->id, true);
        ASSERT_TRUE(Grid::map);
        Grid::map->mapConf.area = "1";
        // Cleared first, because the last case expects no chat line at all and a leftover one
        // would hide that.
        CardSceneInitData::chatIdOnPort.reset();
        ASSERT_TRUE(CardSceneInitData::InitBattle("wager_deck_1", CardBattleType::normalBattle, ""));
        // The stake is set after InitBattle, so the test's own amount is the one that Settle pays
        // out.
        CardSceneInitData::money = 500;
        const int64_t money = User().money;
        // Settles directly without playing a duel or loading its scene, and the report tells what
        // the result popup would show.
        const CardResultStep::Report r = CardResultStep::Settle(CardResult::win);
        EXPECT_EQ(User().money, money + 500 + 200) << "the stake and the gift's 200";
        EXPECT_EQ(CardSceneInitData::chatIdOnPort, c.chat);
        EXPECT_EQ(r.shownCard.has_value(), c.shown);
        EXPECT_TRUE(User().HasCard("card_11"));
        EXPECT_FALSE(CardSceneInitData::dropCardId);
    }
}

TEST_F(DuelTest, MarketAndRecruitWinsGiveNoCardAndNoDuelInheritsTheDropCard) {
    NewGameInPort();
    FillDeck();
    for (CardBattleType type : {CardBattleType::marketBattle, CardBattleType::recruitSailor}) {
        ASSERT_TRUE(CardSceneInitData::InitBattle(type == CardBattleType::marketBattle ? "market_B" : "deck_6001", type, ""));
        // Stands for a drop card left over from another duel. It is set after InitBattle, so the
        // settlement itself has to ignore it and clear it.
        CardSceneInitData::dropCardId = "card_30";
        const CardResultStep::Report r = CardResultStep::Settle(CardResult::win);
        EXPECT_FALSE(r.shownCard);
        EXPECT_FALSE(User().HasCard("card_12"));
        EXPECT_FALSE(User().HasCard("card_30"));
        EXPECT_FALSE(CardSceneInitData::dropCardId) << "cleared by every result step";
    }
    // A task duel with a gift card only shows it: the port adds it when the task moves on.
    ASSERT_TRUE(CardSceneInitData::InitBattle("deck_6003", CardBattleType::sideTask, ""));
    const CardResultStep::Report task = CardResultStep::Settle(CardResult::win);
    // The report names the card while the collection still lacks it, so showing and granting are
    // separate steps.
    EXPECT_EQ(task.shownCard, "card_11");
    EXPECT_FALSE(User().HasCard("card_11"));
}

TEST_F(DuelTest, APoolUnderFiveCountsNothingAndGoesBackToPort) {
    NewGameInPort();
    FillDeck(4);
    // A leftover win that must not survive: the aborted duel has to overwrite it with none, or the
    // port would react to a victory that never happened.
    PortSceneInitData::cardResult = CardResult::win;
    ASSERT_TRUE(CardSceneInitData::InitBattle("wager_deck_1", CardBattleType::normalBattle, ""));
    CardSceneInitData::money = 500;
    const int64_t money = User().money;
    LoadingSceneManager::LoadingScene("Card");
    ASSERT_TRUE(h->StepUntil([&] { return h->sceneName() == "Card"; }, 1200));
    // Nothing is pressed between the two waits, so the duel scene returns to port by itself when
    // the pool is too small.
    ASSERT_TRUE(h->StepUntil([&] { return h->sceneName() == "Port"; }, 1200));
    EXPECT_EQ(PortSceneInitData::cardResult, CardResult::none);
    EXPECT_EQ(User().money, money);
    EXPECT_EQ(User().cardWinTimes + User().cardLoseTimes, 0);
}
