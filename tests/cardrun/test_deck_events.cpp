// The deck events on the street of port "32229": keeping one card of two or six, levelling a card,
// removing a card for nothing, coins or HP, the free card and the card for HP.
#include "cardrun/SeaCardMysticalPersonUI.h"
#include "cardrun/events/CardLevelUpUI.h"
#include "cardrun/events/LevelUpCardUI.h"
#include "cardrun/events/LifecardUI.h"
#include "cardrun/events/RemoveCardUI.h"
#include "cardrun/events/SwithOneByTwoUI.h"
#include "cards/TryTrainbag.h"
#include "engine/ui/Slider.h"
#include "shell/cache/JsonDataManager.h"
#include "tests/cardrun/CardRunScreenFixture.h"

namespace {

using DeckEventTest = CardRunScreenTest;
using Cards = std::vector<std::shared_ptr<RogueLikeCard>>;

// Ids of the run's card table of one rarity, in table order.
std::vector<std::string> OfRank(const std::string& rank) {
    // Reads the loaded table on each call. A rarity the table lacks gives an empty list, so a
    // caller that takes front() or the first seven ids needs a rarity with that many rows.
    std::vector<std::string> out;
    auto t = JsonDataManager::getData("roguelikecardconf");
    for (auto it = t->begin(); it != t->end(); ++it)
        if ((*it)["rare"] == rank) out.push_back(it.key());
    return out;
}

// Makes a new unlevelled card object for each id, so equal ids still give different pointers. The
// deck comparisons below are by pointer and rely on that.
Cards Plain(const std::vector<std::string>& ids) {
    Cards out;
    for (const auto& id : ids) out.push_back(std::make_shared<RogueLikeCard>(id, false));
    return out;
}

// Follows the two-card pick from the panel to the after-talk. The card joins the deck on the tap
// itself, while marking the port, counting the event and closing the panels wait for the effect,
// so the checks come in two groups around the 1.4 s wait.
TEST_F(DeckEventTest, KeepingACardAddsThatVeryCardThenTheEventFinishes) {
    NewRun();
    const size_t deck = Bag().cardBag.size();
    const int train = User().trainNum;
    Frame().ShowPanel(SticalPersonEventType::swithOneByTwo);
    h->Step(2);
    EXPECT_EQ(Stack().back(), "2-Button");
    auto pick = SwithOneByTwoUI::GetInstance();
    ASSERT_EQ(pick->cardList.size(), 2u);
    EXPECT_EQ(pick->rlCard, pick->cardList[0]) << "the first card is selected at once";
    ASSERT_TRUE(TapObject(UIHelper::Get(pick->extractBag, "playercard_2")));
    EXPECT_EQ(pick->rlCard, pick->cardList[1]);
    // Holds the selected object before the tap, so the deck's last entry can be compared by
    // identity and not just by id.
    const auto kept = pick->rlCard;

    ASSERT_TRUE(TapRow("Button2"));
    ASSERT_EQ(Bag().cardBag.size(), deck + 1);
    EXPECT_EQ(Bag().cardBag.back(), kept);
    EXPECT_FALSE(RowPart("Button1")->activeSelf());
    EXPECT_TRUE(OnStack("CardObtainTX"));
    EXPECT_FALSE(Done()) << "the port is marked when the effect ends";
    Seconds(1.4f);
    EXPECT_FALSE(OnStack("CardObtainTX"));
    EXPECT_FALSE(OnStack("CardEventA"));
    EXPECT_FALSE(OnStack("2-1extract"));
    EXPECT_TRUE(Done());
    EXPECT_EQ(User().trainNum, train + 1);
    EXPECT_EQ(CardTitle(), "event_1");
}

// Giving up runs without an effect: the port is done, the tries go up and the panels are closed as
// soon as the row is tapped. The talk shown is the give-up line, not the after-talk of a kept
// card.
TEST_F(DeckEventTest, GivingThePickUpAddsNothingAndStillEndsThePortsEvent) {
    NewRun();
    // A copy of the whole vector of pointers, so the later comparison also catches a card that was
    // swapped or moved while the size stayed the same.
    const auto deck = Bag().cardBag;
    const int tries = User().tryTrainNum;
    Frame().ShowPanel(SticalPersonEventType::swithOneBySix);
    h->Step(2);
    auto pick = SwithOneByTwoUI::GetInstance();
    EXPECT_EQ(pick->cardList.size(), 6u);
    EXPECT_FALSE(UIHelper::Get(pick->extractBag, "ExplainText3")->activeSelf());
    ASSERT_TRUE(TapRow("Button1"));
    EXPECT_EQ(Bag().cardBag, deck);
    EXPECT_TRUE(Done());
    EXPECT_EQ(User().tryTrainNum, tries + 1);
    EXPECT_EQ(CardLines(), std::vector<std::string>{Tx("rltalk_pick_giveup")});
    EXPECT_FALSE(OnStack("6-1extract"));
}

// With the deck at Global::maxNewCardNum the keep is refused by a reminder. The event must stay
// open with its row still shown, so the player can still give the pick up.
TEST_F(DeckEventTest, AFullDeckRefusesTheKeepAndLeavesTheRowLive) {
    NewRun();
    Bag().cardBag.assign(static_cast<size_t>(Global::maxNewCardNum), Bag().cardBag.front());
    Frame().ShowPanel(SticalPersonEventType::swithOneByTwo);
    h->Step(2);
    ASSERT_TRUE(TapRow("Button2"));
    EXPECT_EQ(Reminder(), Tx("Tid_1165"));
    EXPECT_EQ(Bag().cardBag.size(), static_cast<size_t>(Global::maxNewCardNum));
    EXPECT_TRUE(RowPart("Button1")->activeSelf());
    EXPECT_FALSE(Done());
}

// ---- level-up ----

TEST_F(DeckEventTest, TheLevelUpListPagesTheLevellableCardsAndLevelsOneInPlace) {
    NewRun();
    const auto c = OfRank("C");
    // The deck becomes nine cards: C0, the "Z" card, the levelled "B" card, then C1 to C6. Seven
    // of them can be levelled, one more than the six slots of a page, so page two holds a single
    // card.
    Cards deck = Plain({c.begin(), c.begin() + 7});
    deck.insert(deck.begin() + 1, std::make_shared<RogueLikeCard>(OfRank("Z").front(), false));
    deck.insert(deck.begin() + 2, std::make_shared<RogueLikeCard>(OfRank("B").front(), true));
    // The bag gets a copy of the vector that shares the card objects. The local deck stays as the
    // reference for order and identity after the level-up.
    Bag().cardBag = deck;
    Frame().ShowPanel(SticalPersonEventType::levelupCard);
    h->Step(2);
    auto list = LevelUpCardUI::GetInstance();
    auto part = [&](const char* n) { return UIHelper::Get(list->listBag, n); };
    ASSERT_EQ(list->allCard.size(), 7u) << "no \"Z\" card, no levelled card";
    EXPECT_EQ(TextOf(part("ExplainText3")), "1/2");
    EXPECT_TRUE(part("rightBtn")->activeSelf());
    EXPECT_FALSE(part("leftBtn")->activeSelf());
    ASSERT_TRUE(TapObject(part("rightBtn")));
    EXPECT_EQ(TextOf(part("ExplainText3")), "2/2");
    EXPECT_FALSE(part("rightBtn")->activeSelf());
    EXPECT_TRUE(part("leftBtn")->activeSelf());
    EXPECT_TRUE(part("playercard_1")->activeSelf());
    EXPECT_FALSE(part("playercard_2")->activeSelf());
    // Keeps the card selected on page two, which is C6, the last of the deck. Its lvup flag is
    // followed through the view, the cancel and the confirm.
    const auto chosen = list->data;
    EXPECT_EQ(chosen, deck.back()) << "a new page selects its first card";

    // The view and back: nothing changes.
    ASSERT_TRUE(TapRow("Button2"));
    ASSERT_TRUE(OnStack("lvcard"));
    // The view puts a second button row on top of the list's own, under the name "2-Button_1".
    // TapRow("Button1") below therefore answers the view and goes back to the list.
    EXPECT_EQ(Stack().back(), "2-Button_1");
    auto view = CardLevelUpUI::GetInstance();
    ASSERT_TRUE(TapRow("Button1"));
    EXPECT_FALSE(OnStack("lvcard"));
    EXPECT_FALSE(chosen->lvup);

    // Again from the list's own row, and confirm: the deck's own card is levelled where it stands.
    ASSERT_TRUE(TapObject(UIManager::GetSpecifiedUI("2-Button")->FindDeep("Button2")));
    // The view is open again and its row is the current one, so this tap confirms the level-up,
    // whereas the tap before it was made on the list's row, looked up by panel name.
    ASSERT_TRUE(TapRow("Button2"));
    EXPECT_TRUE(OnStack("CardUpgradeTX"));
    EXPECT_FALSE(chosen->lvup) << "levelled when the effect ends";
    // Waits past the end of the upgrade effect, since the flag changes then and not on the tap.
    Seconds(1.7f);
    EXPECT_TRUE(chosen->lvup);
    // Equal pointers in equal order show that the card was changed in place: nothing was replaced,
    // re-added or moved.
    EXPECT_EQ(Bag().cardBag, deck);
    EXPECT_FALSE(OnStack("CardUpgradeTX"));
    EXPECT_FALSE(OnStack("6-1extract"));
    EXPECT_FALSE(OnStack("CardEventA"));
    EXPECT_TRUE(Done());
    EXPECT_EQ(CardTitle(), "event_12");
    (void)view;
}

// A deck of nothing but "Z" cards leaves the level-up list empty. The confirm button is hidden,
// and giving up still has to finish the port, or the player would be stuck in the event.
TEST_F(DeckEventTest, WithNothingToLevelOnlyGivingUpRemains) {
    NewRun();
    Bag().cardBag = Plain(OfRank("Z"));
    Frame().ShowPanel(SticalPersonEventType::levelupCard);
    h->Step(2);
    EXPECT_FALSE(RowPart("Button2")->activeSelf());
    ASSERT_TRUE(TapRow("Button1"));
    EXPECT_TRUE(Done());
    EXPECT_FALSE(OnStack("CardEventA"));
}

// ---- removal ----

TEST_F(DeckEventTest, OnlyTheSelectedOfTwoEqualCardsIsRemovedAfterThreeSeconds) {
    NewRun();
    // Cards 0 and 1 share an id but are separate objects. Selecting the second slot must take out
    // deck[1], and a removal by id could take deck[0] instead.
    Cards deck = Plain({"monster_011", "monster_011", "monster_012"});
    Bag().cardBag = deck;
    Frame().ShowPanel(SticalPersonEventType::removeCard);
    h->Step(2);
    auto rm = RemoveCardUI::GetInstance();
    ASSERT_TRUE(TapObject(UIHelper::Get(rm->listBag, "playercard_2")));
    ASSERT_TRUE(TapRow("Button2"));
    // The two waits add up to 3.2 s, one check on each side of the 3 s mark: at 1.2 s all three
    // cards are still there, at 3.2 s the chosen one is gone.
    Seconds(1.2f);
    EXPECT_EQ(Bag().cardBag.size(), 3u) << "the card goes at 3 s";
    Seconds(2.0f);
    // Compared by pointer, so the remaining "monster_011" must be the first of the two.
    EXPECT_EQ(Bag().cardBag, (Cards{deck[0], deck[2]}));
    EXPECT_TRUE(Done());
    EXPECT_EQ(CardTitle(), "event_9");
    EXPECT_FALSE(OnStack("6-1Discard"));
}

// The price is 10000 coins, or 5000 with "secretweapon_1". The cases are one coin short, the exact
// price, and the exact half price. Payment and removal come at different times, so each is checked
// after its own wait.
TEST_F(DeckEventTest, RemovalForCoinsPaysExactlyItsPriceAtOneSecond) {
    struct Case {
        bool weapon;
        int64_t money;
        bool paid;
    };
    for (const Case& c : {Case{false, 9999, false}, Case{false, 10000, true}, Case{true, 5000, true}}) {
        SCOPED_TRACE(c.money);
        NewRun();
        // The weapon has to be in the bag before the panel opens, because the price label is read
        // right after opening.
        if (c.weapon) Bag().AddSecretWeapon("secretweapon_1");
        User().money = c.money;
        const size_t deck = Bag().cardBag.size();
        Frame().ShowPanel(SticalPersonEventType::removeCardByCoin);
        h->Step(2);
        EXPECT_EQ(TextOf(RowPart("coinsTxt")), c.weapon ? "5000" : "10000");
        ASSERT_TRUE(TapRow("Button2"));
        // A refusal leaves the event open with its button shown. The reminder is taken down and
        // the event given up, which must cost neither coins nor a card, before the next case
        // starts a new run.
        if (!c.paid) {
            EXPECT_EQ(Reminder(), Tx("Tid_1171"));
            EXPECT_TRUE(RowPart("Button2")->activeSelf());
            ReminderUI::GetInstance()->DestroyReminderUI();
            ASSERT_TRUE(TapRow("Button1"));
            EXPECT_EQ(User().money, c.money);
            EXPECT_EQ(Bag().cardBag.size(), deck);
            CloseCardChat();
            continue;
        }
        // Nothing is taken on the tap itself. At 1.2 s the coins are gone, and at 3.2 s the card
        // as well.
        EXPECT_EQ(User().money, c.money) << "paid at 1 s";
        Seconds(1.2f);
        // Each paying case starts with exactly its price, so a correct payment leaves zero.
        EXPECT_EQ(User().money, 0);
        Seconds(2.0f);
        EXPECT_EQ(Bag().cardBag.size(), deck - 1);
        CloseCardChat();
    }
}

// In the trial the same removal costs 7 HP instead of coins. 6 HP is refused, while 7 HP is
// accepted although it brings the run to 0.
TEST_F(DeckEventTest, TheTrialRemovalForSevenHpEndsTheRunAtZero) {
    Grid::tryTrainbag = std::make_shared<TryTrainbag>();
    ASSERT_TRUE(Grid::tryTrainbag->startTryTrain());
    auto run = Grid::tryTrainbag->rogueLikeCardBag;
    auto sea = SeaCardMysticalPersonUI::GetInstance();
    // Both passes use the same trial run, so the refused pass must leave the deck and the counters
    // alone: trainNum is expected to be 1 after the second pass.
    for (int hp : {6, 7}) {
        SCOPED_TRACE(hp);
        run->curhp = hp;
        const size_t deck = run->cardBag.size();
        sea->ShowPanel(SticalPersonEventType::removeCardByCoin, "32229");
        h->Step(2);
        EXPECT_EQ(TextOf(UIHelper::Get(sea->buttonbag, "coinsTxt")), "-7");
        ASSERT_TRUE(TapObject(UIHelper::Get(sea->buttonbag, "Button2")));
        if (hp < 7) {
            EXPECT_EQ(Reminder(), "生命值不足");
            ReminderUI::GetInstance()->DestroyReminderUI();
            // The refused event is closed without being finished, which lets the next pass open it
            // again on the same port.
            sea->CloseAllEventPanels();
            h->Step(2);
            continue;
        }
        Seconds(1.2f);
        EXPECT_EQ(run->curhp, 0);
        Seconds(2.0f);
        EXPECT_EQ(run->cardBag.size(), deck - 1);
        EXPECT_TRUE(run->IsDone("32229"));
        EXPECT_EQ(Grid::tryTrainbag->trainNum, 1) << "the trial counts an event that ends the run";
        EXPECT_EQ(CardTitle(), "") << "no after-talk: the run is over";
    }
}

// ---- the start events ----

TEST_F(DeckEventTest, TheFreeCardIsAPlainAAndEitherWayTheNpcGoesOn) {
    // Taking the card and refusing it must both lead to the NPC's battle talk, "event_17", so a
    // start event cannot hold up the first battle.
    for (bool take : {true, false}) {
        SCOPED_TRACE(take);
        NewRun();
        const size_t deck = Bag().cardBag.size();
        Frame().ShowPanel(SticalPersonEventType::addCard);
        h->Step(2);
        ASSERT_TRUE(TapRow(take ? "Button2" : "Button1"));
        if (take) {
            // The card is in the deck right after the tap. The 1.4 s wait below is for the effect
            // and the closing of the panels.
            ASSERT_EQ(Bag().cardBag.size(), deck + 1);
            EXPECT_EQ(Bag().cardBag.back()->GetConf().rare, "A");
            EXPECT_FALSE(Bag().cardBag.back()->lvup);
            Seconds(1.4f);
        } else {
            EXPECT_EQ(Bag().cardBag.size(), deck);
        }
        EXPECT_FALSE(OnStack("1-1extract"));
        EXPECT_FALSE(OnStack("CardEventA"));
        EXPECT_FALSE(Done()) << "a start event belongs to no port";
        EXPECT_EQ(CardTitle(), "event_17");
        CloseCardChat();
    }
}

TEST_F(DeckEventTest, TheCardForHpBars) {
    struct Case {
        int cur, max;
        float before, after;
    };
    // The bar before keeps its fraction, the bar after loses it. With 70 of 70 HP, 60/70 is 85.71
    // and gives 85. With 33 of 70, the bar before is 47.14, and 23/70 is 32.86 and gives 32.
    for (const Case& c : {Case{70, 70, 100.0f, 85.0f}, Case{33, 70, 33.0f / 70.0f * 100.0f, 32.0f}}) {
        EXPECT_FLOAT_EQ(LifecardUI::BarBefore(c.cur, c.max), c.before);
        EXPECT_FLOAT_EQ(LifecardUI::BarAfter(c.cur, c.max, 10), c.after);
    }
}

// The price is 10 HP. With 9 the offer is refused and the HP kept, with exactly 10 it goes through
// and leaves 0, which does not end a street run.
TEST_F(DeckEventTest, TheCardForHpTakesTenHpOnlyWhenTheCardIsGiven) {
    NewRun();
    Bag().hp = 70;
    Bag().curhp = 9;
    Frame().ShowPanel(SticalPersonEventType::addCardByHp);
    h->Step(2);
    auto life = LifecardUI::GetInstance();
    auto part = [&](const char* n) { return UIHelper::Get(life->addMaxHpBag, n); };
    EXPECT_EQ(TextOf(RowPart("coinsTxt")), "10");
    ASSERT_TRUE(TapRow("Button2"));
    EXPECT_EQ(Reminder(), Tx("Tid_1164"));
    EXPECT_EQ(Bag().curhp, 9);
    ReminderUI::GetInstance()->DestroyReminderUI();
    Frame().CloseAllEventPanels();
    h->Step(2);

    Bag().curhp = 10;
    const size_t deck = Bag().cardBag.size();
    Frame().ShowPanel(SticalPersonEventType::addCardByHp);
    h->Step(2);
    // The lambda part captured life by reference, so this assignment also makes it look in the
    // newly opened panel.
    life = LifecardUI::GetInstance();
    // 10 of 70 HP is 14.29 on a bar that runs to 100.
    EXPECT_NEAR(part("playerslider_r")->GetComponent<eng::Slider>()->value(), 1000.0f / 70.0f, 1e-4);
    EXPECT_EQ(TextOf(part("lifetext_1")), "10/70");
    ASSERT_TRUE(TapRow("Button2"));
    EXPECT_EQ(part("playerslider_r")->GetComponent<eng::Slider>()->value(), 0.0f);
    EXPECT_EQ(TextOf(part("lifetext_2")), "-10");
    // The waits add up to 0.6 s, 1.5 s and 3.7 s after the tap: first the HP text changes, then
    // the card effect is up, and last the HP and the deck themselves change. The text shows 0/70
    // while curhp is still 10.
    Seconds(0.6f);
    EXPECT_EQ(TextOf(part("lifetext_1")), "0/70");
    EXPECT_FALSE(OnStack("CardObtainTX"));
    Seconds(0.9f);
    EXPECT_TRUE(OnStack("CardObtainTX"));
    EXPECT_EQ(Bag().curhp, 10) << "the HP change at 3.55 s";
    Seconds(2.2f);
    EXPECT_EQ(Bag().curhp, 0);
    ASSERT_EQ(Bag().cardBag.size(), deck + 1);
    EXPECT_EQ(Bag().cardBag.back()->GetConf().rare, "SS");
    EXPECT_FALSE(OnStack("lifecard"));
    EXPECT_FALSE(OnStack("CardObtainTX"));
    EXPECT_TRUE(User().rogueLikeCardBag) << "the run goes on at 0 HP";
    EXPECT_EQ(CardTitle(), "event_17");
}

}  // namespace
