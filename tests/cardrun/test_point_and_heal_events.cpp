// The attribute-point events, the max-HP start bonus and the heals, in the street and the trial.
#include <algorithm>
#include <set>

#include "cardrun/attributes/SeaCardAddLittleByHp.h"
#include "cardrun/heals/SeaCardRestoreHpByCoinUI.h"
#include "cardrun/weapons/SeaCardGiveSecretweaponUI.h"
#include "cards/CardEventChatUI.h"
#include "cards/RogueLikeCard.h"
#include "shell/cache/LanguageUtil.h"
#include "tests/cardrun/RunEventsFixture.h"

using K = SticalPersonEventType;

// Shared ground for the point events and, through HealEventsTest below, the heals. The tests first
// learn what the port will draw, then play the event through its buttons and check the run at
// fixed times after the tap.
class PointEventsTest : public RunEventsTest {
protected:
    // What the port's first attribute draws give, without spending them.
    std::vector<int> NextPoints(int n) {
        // The first Restart makes the preview begin at the port's first draw. The second puts the
        // run back, so the event under test meets the same draws again. Call this before reading
        // or setting anything on the run, since the restarts would undo it.
        Restart();
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(Run().GetRankAddPoint(Port()));
        Restart();
        return out;
    }
    // True when the UI stack holds none of the event panels. The search for "Button" inside a name
    // also catches a leftover button row, whatever its full name is.
    static bool EventPanelsGone() {
        for (const std::string& n : UIManager::StackNames())
            if (n == "CardEventA" || n == "addPoint" || n == "lifeaddPoint" || n == "replylife" || n == "selectevent" ||
                n == "addmaxlife" || n.find("Button") != std::string::npos)
                return false;
        return true;
    }
};

// A draw of 1 goes to power and shows in Text_1; any other draw goes to agile and shows in Text_2.
// The expected values are worked out from the previewed draw, so the test holds for either
// outcome.
TEST_F(PointEventsTest, EventThreeRaisesTheDrawnAttributeAndAddsTwoDifferentZCards) {
    const int draw = NextPoints(1)[0];
    // Deck size and counter are read after NextPoints, because its restarts replace what was there
    // before.
    const size_t deck = Run().cardBag.size();
    const int train = User().trainNum;
    Show(K::swithAddLittle);
    Tap("", "Button2");
    EXPECT_EQ(Run().power, draw == 1 ? 1 : 0);
    EXPECT_EQ(Run().agile, draw == 1 ? 0 : 1);
    EXPECT_EQ(TextOf("addPoint", draw == 1 ? "Text_1" : "Text_2"), "1");
    // The point is added at the tap, but the two cards are looked for 1.1 s later. The panel needs
    // about two seconds more to close, and the port is checked as done and counted after that.
    Seconds(1.1f);
    ASSERT_EQ(Run().cardBag.size(), deck + 2);
    EXPECT_NE(Run().cardBag[deck]->id, Run().cardBag[deck + 1]->id);
    for (size_t i = deck; i < deck + 2; ++i) EXPECT_EQ(Run().cardBag[i]->GetConf().rare, "Z");
    EXPECT_TRUE(HasToast("+1"));
    Seconds(2);
    EXPECT_TRUE(EventPanelsGone());
    EXPECT_TRUE(Run().IsDone(Port()));
    EXPECT_EQ(User().trainNum, train + 1);
}

TEST_F(PointEventsTest, AtTheCapThePointIsLostButTheToastStillSaysOne) {
    // Both attributes stand at the cap of 8, so the result is the same whichever one the draw
    // picks and no preview is needed.
    Run().power = Run().agile = 8;
    Show(K::swithAddLittle);
    Tap("", "Button2");
    Seconds(1.1f);
    EXPECT_EQ(Run().power, 8);
    EXPECT_EQ(Run().agile, 8);
    EXPECT_TRUE(HasToast("+1"));
}

// Two taps use two draws: the refused one spends draws[0] although it gives nothing, so the paid
// one is judged by draws[1]. If the HP test came before the draw, the second tap would still use
// draws[0].
TEST_F(PointEventsTest, EventFourDrawsBeforeItsHpTestAndReadsTheDrawTheOtherWay) {
    const std::vector<int> draws = NextPoints(2);
    Run().hp = 70;
    // One short of the price of 15, so the tap must bring up the box and leave HP and attributes
    // alone.
    Run().curhp = 14;
    Show(K::hpAddLittle);
    Tap("", "Button2");
    EXPECT_NE(Box().find(LanguageUtil::get("Tid_1163")), std::string::npos);
    EXPECT_EQ(Run().curhp, 14);
    EXPECT_EQ(Run().power + Run().agile, 0);
    CloseBox();
    // Exactly the price: the second draw decides, and the run ends when the panel closes,
    // before the street counts the event.
    Run().curhp = 15;
    const int train = User().trainNum;
    Tap("", "Button2");
    EXPECT_EQ(Run().curhp, 0);
    // Here a draw of 1 raises agile and any other draw raises power, the reverse of event three.
    EXPECT_EQ(Run().agile, draws[1] == 1 ? 1 : 0);
    EXPECT_EQ(Run().power, draws[1] == 1 ? 0 : 1);
    // 15 - 15 leaves 0 of 70, so the bar and the text must agree on an empty state right at the
    // tap.
    EXPECT_EQ(SliderOf("lifeaddPoint", "playerslider_r"), 0.0f);
    EXPECT_EQ(TextOf("lifeaddPoint", "lifetext_1"), "0/70");
    Seconds(3.1f);
    EXPECT_TRUE(EventPanelsGone());
    EXPECT_TRUE(Run().IsDone(Port()));
    EXPECT_EQ(User().trainNum, train);
}

// Same price and same empty HP as in the street test above, but the trial run survives: its card
// bag is still there, and both trial counters go up by one.
TEST_F(PointEventsTest, TheTrialCountsAnEventThatLeavesNoHp) {
    RogueLikeCardBag& trial = StartTrialRun();
    trial.hp = 70;
    trial.curhp = 15;
    OpenTrialEvent(4);
    // In the trial the test opens the panel itself, after OpenTrialEvent has prepared the point,
    // and lets one step pass before it taps.
    SeaCardAddLittleByHp::GetInstance()->ShowAddPointPanel();
    h->Step(1);
    Tap("", "Button2");
    EXPECT_EQ(trial.curhp, 0);
    Seconds(3.1f);
    EXPECT_TRUE(EventPanelsGone());
    EXPECT_TRUE(Grid::tryTrainbag->rogueLikeCardBag);
    EXPECT_EQ(Grid::tryTrainbag->trainNum, 1);
    EXPECT_EQ(Grid::tryTrainbag->tryTrainNum, 1);
}

TEST_F(PointEventsTest, TheMaxHpBonusTakesOrDeclinesWithoutCountingOrMarking) {
    for (bool take : {true, false}) {
        SCOPED_TRACE(take);
        // The pass that takes the bonus ends at 80/80, so both values go back to 70 before the
        // declining pass.
        Run().hp = Run().curhp = 70;
        const int train = User().trainNum;
        const int tried = User().tryTrainNum;
        Show(K::addMaxHp);
        ASSERT_TRUE(Open("addmaxlife"));
        Tap("", take ? "Button2" : "Button1");
        if (take) {
            // Just after one second the numbers already read 80/80 while the panel is still open;
            // it is gone a second later. Shortening the first wait could read the text before it
            // has changed.
            Seconds(1.05f);
            EXPECT_EQ(TextOf("addmaxlife", "lifetext_1"), "80/80");
            EXPECT_TRUE(Open("addmaxlife"));
            Seconds(1);
        }
        EXPECT_FALSE(Open("addmaxlife"));
        EXPECT_TRUE(EventPanelsGone());
        // The bonus adds 10 to the maximum and to the current HP alike: 70/70 becomes 80/80.
        // Declining leaves both at 70.
        EXPECT_EQ(Run().hp, take ? 80 : 70);
        EXPECT_EQ(Run().curhp, take ? 80 : 70);
        EXPECT_EQ(User().trainNum, train);
        EXPECT_EQ(User().tryTrainNum, tried);
        // The port stays open after either answer, which is also why the second pass can show the
        // event there again.
        EXPECT_FALSE(Run().IsDone(Port()));
        Seconds(1);
        // The talk left from this pass is removed, so the next Show starts with a new one.
        CardEventChatUI::GetInstance()->DestroyNpcChat();
        h->Step(2);
    }
}

// Adds nothing of its own; it gives the heal tests their own suite name while keeping the helpers
// above.
class HealEventsTest : public PointEventsTest {};

TEST_F(HealEventsTest, ThePaidHealTakesThePriceAtTheTapAndHealsUpToTheMaximum) {
    Run().hp = 70;
    // The heal on offer is 16, the whole part of 0.23 * 70 = 16.1. From 60 it would reach 76, so
    // the run must stop at its maximum of 70.
    Run().curhp = 60;
    User().money = 5000;
    Show(K::restoreHpByCoin);
    EXPECT_EQ(TextOf("replylife", "lifetext_2"), LanguageUtil::get("Tid_1172") + "16");
    Tap("", "Button2");
    // Payment and heal are separate steps: the 5000 coins go at the tap, while the HP is still 60
    // and rises about a second later.
    EXPECT_EQ(User().money, 0);
    EXPECT_EQ(Run().curhp, 60);
    // 108.57… goes to the bar, whose range keeps it at its end.
    EXPECT_EQ(SliderOf("replylife", "playerslider_y"), 100.0f);
    Seconds(1.05f);
    EXPECT_EQ(Run().curhp, 70);
    EXPECT_EQ(TextOf("replylife", "lifetext_1"), "70/70");
    Seconds(0.8f);
    // The toast names the heal on offer, 16, although only 10 HP were missing.
    EXPECT_TRUE(HasToast("+16"));
    Seconds(1.8f);
    EXPECT_TRUE(EventPanelsGone());
    EXPECT_TRUE(Run().IsDone(Port()));
}

TEST_F(HealEventsTest, AlmostTheFullPriceIsRefusedWithoutTheFirstRelicAndEnoughWithIt) {
    // The refused pass comes first. It leaves the port open for the second pass, while a paid heal
    // marks the port done.
    for (bool half : {false, true}) {
        SCOPED_TRACE(half);
        Run().hp = 70;
        Run().curhp = 40;
        Hold(half ? std::vector<std::string>{"secretweapon_1"} : std::vector<std::string>{});
        // One coin short of the full price of 5000 but well over the halved price of 2500, so the
        // relic alone decides the outcome.
        User().money = 4999;
        Show(K::restoreHpByCoin);
        Tap("", "Button2");
        if (!half) {
            EXPECT_NE(Box().find(LanguageUtil::get("Tid_1173")), std::string::npos);
            EXPECT_EQ(User().money, 4999);
            CloseBox();
            // Waiting here shows that a refused heal does not arrive late either.
            Seconds(2);
            EXPECT_EQ(Run().curhp, 40);
            // The refused pass leaves by the other button and clears the talk, so the next Show
            // does not meet leftovers.
            Tap("", "Button1");
            h->Step(2);
            CardEventChatUI::GetInstance()->DestroyNpcChat();
            h->Step(2);
            continue;
        }
        // 4999 - 2500 = 2499 at the tap. The heal then gives 40 + 16 = 56, which is below the
        // maximum and so is not cut.
        EXPECT_EQ(User().money, 2499);
        Seconds(4);
        EXPECT_EQ(Run().curhp, 56);
    }
}

// Walks into both choices and back out with Button1, then ends the event with Button2 on the
// selection itself. Going back must neither mark the port nor count a try, so the port is listed
// once and tryTrainNum rises by one.
TEST_F(HealEventsTest, EventTenGoesBackAndForthAndEndsOnce) {
    const int tried = User().tryTrainNum;
    Show(K::restoreHpOrLevelup);
    ASSERT_TRUE(Open("selectevent"));
    Tap("selectevent", "ImageBG_1");
    ASSERT_TRUE(Open("replylife"));
    EXPECT_FALSE(Open("selectevent"));
    Tap("", "Button1");
    ASSERT_TRUE(Open("selectevent"));
    EXPECT_FALSE(Open("replylife"));
    Tap("selectevent", "ImageBG_2");
    EXPECT_FALSE(Open("selectevent"));
    Tap("", "Button1");
    ASSERT_TRUE(Open("selectevent"));
    Tap("", "Button2");
    EXPECT_TRUE(EventPanelsGone());
    EXPECT_TRUE(Run().IsDone(Port()));
    EXPECT_EQ(std::count(Run().RemoveEventPortList.begin(), Run().RemoveEventPortList.end(), Port()), 1);
    EXPECT_EQ(User().tryTrainNum, tried + 1);
}

TEST_F(HealEventsTest, EventTensHealIsFixedAtOpeningAndEndsTheEvent) {
    Run().hp = 80;
    Run().curhp = 50;
    Show(K::restoreHpOrLevelup);
    Tap("selectevent", "ImageBG_1");
    Run().hp = 100;  // a later change of the maximum does not change the heal on offer
    Tap("", "Button2");
    Seconds(3.6f);
    // 0.23 * 80 = 18.4 gives a heal of 18, so 50 becomes 68. Taken from the later maximum of 100
    // it would be 23, and the result 73.
    EXPECT_EQ(Run().curhp, 68);
    EXPECT_TRUE(EventPanelsGone());
    EXPECT_TRUE(Run().IsDone(Port()));
}

TEST_F(HealEventsTest, TheTrialHealIsFreeAndBringsAZCardEvenAtFullHp) {
    RogueLikeCardBag& trial = StartTrialRun();
    // At full HP the heal has nothing to add, so the new card in the deck is the sole gain, and
    // the unchanged money shows that no price was taken.
    trial.hp = trial.curhp = 70;
    const int64_t money = User().money;
    const size_t deck = trial.cardBag.size();
    OpenTrialEvent(11);
    SeaCardRestoreHpByCoinUI::GetInstance()->InitRestoreHpByCardPanle();
    h->Step(1);
    Tap("", "Button2");
    Seconds(1.9f);
    ASSERT_EQ(trial.cardBag.size(), deck + 1);
    EXPECT_EQ(trial.cardBag.back()->GetConf().rare, "Z");
    EXPECT_EQ(trial.curhp, 70);
    EXPECT_EQ(User().money, money);
    Seconds(1.7f);
    EXPECT_TRUE(trial.IsDone(TrialPort()));
    EXPECT_TRUE(EventPanelsGone());
}

TEST_F(HealEventsTest, TheTrialsBonusRelicRaisesBothHpValuesBeforeItIsListed) {
    RogueLikeCardBag& trial = StartTrialRun();
    trial.hp = trial.curhp = 70;
    OpenTrialEvent(5);
    auto ui = SeaCardGiveSecretweaponUI::GetInstance();
    ui->InitGiveSecretweaponUI();
    h->Step(1);
    // Set after the panel has opened and before the tap, so the test does not depend on which
    // relic was drawn.
    ui->secretWeaponId = "secretweapon_19";
    Tap("", "Button2");
    // A tenth of 70 is added to both values at the tap: 70 + 7 = 77. The relic joins the list
    // later, so code that looks for it in the list at this moment does not find it yet.
    EXPECT_EQ(trial.hp, 77);
    EXPECT_EQ(trial.curhp, 77);
    EXPECT_TRUE(trial.SecretWeaponList.empty());
    Seconds(3);
    ASSERT_EQ(trial.SecretWeaponList.size(), 1u);
    EXPECT_EQ(trial.SecretWeaponList[0]->id, "secretweapon_19");
}
