// The street relic events: the free relic, the gain effects and their timing, the full bar, the
// relic for coins, the relic for HP and the held relics popup.
#include <algorithm>

#include "cardrun/weapons/BeginLifesecretweaponUI.h"
#include "cardrun/weapons/FullsecretweaponUI.h"
#include "cardrun/weapons/GiveSecretweaponByCoinsUI.h"
#include "cardrun/weapons/GiveSecretweaponUI.h"
#include "cardrun/weapons/LifesecretweaponUI.h"
#include "cardrun/weapons/SecretweaponinfoUI.h"
#include "cards/RogueLikeCard.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/util/MathUtil.h"
#include "tests/cardrun/RunEventsFixture.h"

namespace {
// A deck of exactly one card that can still be levelled: the first starting card, the rest levelled.
void OneLevellable(RogueLikeCardBag& run) {
    // Starts at 1 to leave the first card alone. That card must itself still be levellable, which
    // the caller checks.
    for (size_t i = 1; i < run.cardBag.size(); ++i)
        if (run.cardBag[i]->IsCardLevelUp()) run.cardBag[i]->LevelUpCard();
}
}  // namespace

// Opens the relic panels of a street event, taps them as a player would and follows the gain. A
// gain has two parts: its effect acts at the tap or soon after, while the relic joins the held
// list only when the display is over. The tests therefore look once right after the tap and again
// some seconds later.
class WeaponEventsTest : public RunEventsTest {
protected:
    // The free relic event with `relic` on offer.
    std::shared_ptr<GiveSecretweaponUI> OpenFree(const std::string& relic = "") {
        OpenEvent();
        auto ui = GiveSecretweaponUI::GetInstance();
        ui->InitGiveSecretweaponUI();
        h->Step(1);
        // Set after the panel has made its own draw, which would otherwise overwrite it. The tap
        // then grants this relic.
        if (!relic.empty()) ui->secretWeaponId = relic;
        return ui;
    }
};

TEST_F(WeaponEventsTest, TheOfferIsDrawnOncePerOpeningAndRepeatsForTheSameSeed) {
    auto ui = OpenFree();
    const std::string first = ui->secretWeaponId;
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(TextOf("secretweapon", "ExplainText1"), SecretWeaponConf::ById(first)->name);
    Restart();
    // The draw is asked of another panel after the restart, so equal ids show that it hangs on the
    // seed and not on the panel or on earlier draws.
    EXPECT_EQ(BeginLifesecretweaponUI::GetInstance()->GetWeaponId(), first);
}

// At 70 HP this relic adds 7, to the maximum and to the current value alike. Both are checked
// while the held list is still empty.
TEST_F(WeaponEventsTest, TheBonusRelicRaisesBothHpValuesBeforeItIsListed) {
    Run().hp = Run().curhp = 70;
    OpenFree("secretweapon_19");
    Tap("", "Button2");
    EXPECT_EQ(Run().hp, 77);
    EXPECT_EQ(Run().curhp, 77);
    EXPECT_TRUE(Held().empty());
    EXPECT_TRUE(Open("weaponObtainTX"));
    Seconds(3);
    EXPECT_EQ(Held(), std::vector<std::string>{"secretweapon_19"});
    EXPECT_FALSE(Open("weaponObtainTX"));
    EXPECT_FALSE(Open("secretweapon"));
    EXPECT_TRUE(Run().IsDone(Port()));
}

TEST_F(WeaponEventsTest, FiveCardsJoinAtOnceAndShowEveryOnePointSixSeconds) {
    const size_t deck = Run().cardBag.size();
    bool done = false;
    auto grant = GiveSecretweaponUI::GetInstance();
    // Five cards at 1.6 s each give 8.0 s. The returned length is the time after which the
    // callback runs.
    EXPECT_FLOAT_EQ(grant->weaponEffect([&] { done = true; }, "secretweapon_13"), 8.0f);
    ASSERT_EQ(Run().cardBag.size(), deck + 5);
    std::vector<std::string> added;
    for (size_t i = deck; i < Run().cardBag.size(); ++i) added.push_back(Run().cardBag[i]->id);
    std::sort(added.begin(), added.end());
    // On a sorted list std::unique returns the end only if no two neighbours are equal, so this
    // says that the five cards all differ.
    EXPECT_EQ(std::unique(added.begin(), added.end()), added.end());
    // A display opens at 0, 1.6, 3.2, 4.8 and 6.4 s and each goes 1.5 s after it opened.
    int shown = 0;
    bool wasOpen = false;
    // 474 frames at 60 a second are 7.9 s, just short of the 8 s after which the callback is due.
    for (int frame = 0; frame < 60 * 8 - 6; ++frame) {
        h->Step(1);
        const bool open = Open("CardObtainTX");
        // Counts the change from closed to open. The 0.1 s gap between two displays, about six
        // frames, is what keeps them apart.
        if (open && !wasOpen) ++shown;
        wasOpen = open;
    }
    EXPECT_EQ(shown, 5);
    EXPECT_FALSE(done);
    Seconds(0.2f);
    EXPECT_TRUE(done);
}

// The relic asks for two levels but only one card can take one. The length must follow the levels
// really given, 1.6 s and not 3.2 s, or the player would wait for nothing.
TEST_F(WeaponEventsTest, TwoLevelsWithOneLevellableCardLevelThatCardAndEndAfterOneStep) {
    OneLevellable(Run());
    auto only = Run().cardBag[0];
    ASSERT_TRUE(only->IsCardLevelUp());
    bool done = false;
    EXPECT_FLOAT_EQ(GiveSecretweaponUI::GetInstance()->weaponEffect([&] { done = true; }, "secretweapon_7"), 1.6f);
    EXPECT_TRUE(only->lvup);
    // 1.5 s and then 1.7 s stand on either side of the 1.6 s end.
    Seconds(1.5f);
    EXPECT_FALSE(done);
    Seconds(0.2f);
    EXPECT_TRUE(done);
}

TEST_F(WeaponEventsTest, TheFullBarDropsTheChosenRelicOrChangesNothing) {
    // Eight relics fill the bar, so the ninth has to ask which one to drop.
    Hold(Relics(1, 8));
    auto ui = OpenFree("secretweapon_11");
    // Cancel: nothing changes and the offer still stands.
    Tap("", "Button2");
    ASSERT_TRUE(Open("fullsecretweapon"));
    EXPECT_EQ(TextOf("fullsecretweapon", "Text_6"), SecretWeaponConf::ById("secretweapon_1")->name);
    Tap("fullsecretweapon", "Buttonno");
    EXPECT_FALSE(Open("fullsecretweapon"));
    EXPECT_EQ(Held(), Relics(1, 8));
    // The offer's accept button must still be there after the cancel, as the same tap is made
    // again below.
    EXPECT_TRUE(TopRow() && TopRow()->FindDeep("Button2")->activeSelf());
    // Again: a fresh bar at the first relic; choosing the third and confirming drops it.
    Tap("", "Button2");
    EXPECT_EQ(FullsecretweaponUI::GetInstance()->index, 0);
    // The toggles count from 0, so Toggle2 is the third relic and the index becomes 2.
    Tap("fullsecretweapon", "Toggle2");
    EXPECT_EQ(FullsecretweaponUI::GetInstance()->index, 2);
    EXPECT_EQ(TextOf("fullsecretweapon", "Text_6"), SecretWeaponConf::ById("secretweapon_3")->name);
    Tap("fullsecretweapon", "ButtonYes");
    Seconds(3);
    // The dropped relic leaves no gap: the others keep their order and the new one goes to the
    // end.
    std::vector<std::string> want = {"secretweapon_1", "secretweapon_2", "secretweapon_4", "secretweapon_5",
                                     "secretweapon_6", "secretweapon_7", "secretweapon_8", "secretweapon_11"};
    EXPECT_EQ(Held(), want);
}

// The bar opens with index 0 chosen, so confirming at once is a valid choice and drops
// secretweapon_1.
TEST_F(WeaponEventsTest, ConfirmingTheBarUntouchedDropsTheFirstRelic) {
    Hold(Relics(1, 8));
    OpenFree("secretweapon_11");
    Tap("", "Button2");
    Tap("fullsecretweapon", "ButtonYes");
    Seconds(3);
    auto want = Relics(2, 8);
    want.push_back("secretweapon_11");
    EXPECT_EQ(Held(), want);
}

TEST_F(WeaponEventsTest, GivingUpGainsNothingAndMarksThePort) {
    OpenFree();
    Tap("", "Button1");
    EXPECT_TRUE(Held().empty());
    // Refusing uses the event up just as accepting does.
    EXPECT_TRUE(Run().IsDone(Port()));
    EXPECT_FALSE(Open("secretweapon"));
}

class CoinWeaponTest : public WeaponEventsTest {
protected:
    std::shared_ptr<GiveSecretweaponByCoinsUI> OpenShop() {
        OpenEvent();
        auto ui = GiveSecretweaponByCoinsUI::GetInstance();
        ui->InitGiveSecretweaponUI();
        h->Step(1);
        return ui;
    }
};

TEST_F(CoinWeaponTest, ThePriceIsTakenAtTheTapAndExactlyThePriceIsEnough) {
    auto ui = OpenShop();
    ASSERT_FALSE(ui->secretWeaponId.empty());
    EXPECT_EQ(ui->coins, SecretWeaponConf::ById(ui->secretWeaponId)->price);
    // Exactly the price, the lowest sum that must pass. The money goes at the tap, the relic comes
    // only after the display.
    User().money = ui->coins;
    Tap("", "Button2");
    EXPECT_EQ(User().money, 0);
    EXPECT_TRUE(Held().empty());
    Seconds(3);
    EXPECT_EQ(Held(), std::vector<std::string>{ui->secretWeaponId});
}

TEST_F(CoinWeaponTest, ShortMoneyIsRefusedAndCancellingTheBarTakesNothing) {
    auto ui = OpenShop();
    // Replaces the drawn relic's price, so that 99 against 100 tests the limit whatever was drawn.
    ui->coins = 100;
    User().money = 99;
    Tap("", "Button2");
    EXPECT_NE(Box().find(LanguageUtil::get("Tid_1167")), std::string::npos);
    EXPECT_EQ(User().money, 99);
    CloseBox();
    Hold(Relics(1, 8));
    // Now the money is enough and only the full bar stands in the way. The price may be taken only
    // once the bar is confirmed, so a cancel leaves all 500.
    User().money = 500;
    Tap("", "Button2");
    Tap("fullsecretweapon", "Buttonno");
    EXPECT_EQ(User().money, 500);
    EXPECT_EQ(Held(), Relics(1, 8));
}

TEST_F(CoinWeaponTest, TheFirstRelicHalvesAnOddPriceDownAndAFreeRelicShowsNoMoneyToast) {
    Hold({"secretweapon_1"});
    auto ui = OpenShop();
    // Holding the first relic halves the price in whole numbers: 15 / 2 gives 7, and 10 - 7 leaves
    // 3.
    ui->coins = GiveSecretweaponByCoinsUI::PriceFor(15, Run().CheckSecretWeapon("secretweapon_1"));
    EXPECT_EQ(ui->coins, 7);
    User().money = 10;
    Tap("", "Button2");
    EXPECT_EQ(User().money, 3);
    EXPECT_TRUE(HasToast("-7"));
    // Lets the first purchase finish and its toast go before the shop is opened again.
    Seconds(4);
    ui = OpenShop();
    ui->coins = 0;
    Tap("", "Button2");
    EXPECT_EQ(User().money, 3);
    EXPECT_FALSE(HasToast("-0"));
}

class HpWeaponTest : public WeaponEventsTest {
protected:
    // One helper for the street trade and the start trade, which share the names used here. As
    // with the free relic, the id is set after the panel's own draw.
    template <class Panel> std::shared_ptr<Panel> OpenTrade(const std::string& relic = "") {
        OpenEvent();
        auto ui = Panel::GetInstance();
        ui->InitGiveSecretweaponUI();
        h->Step(1);
        if (!relic.empty()) ui->secretWeaponId = relic;
        return ui;
    }
};

// The street trade costs 17 HP when the maximum is 70. With 16 it is refused; with 17 it is
// allowed and leaves 0, and the relic is still listed and the port marked at the end.
TEST_F(HpWeaponTest, SixteenHpIsRefusedAndSeventeenEndsTheRunAtTheFinish) {
    Run().hp = 70;
    Run().curhp = 16;
    OpenTrade<LifesecretweaponUI>("secretweapon_11");
    Tap("", "Button2");
    EXPECT_NE(Box().find(LanguageUtil::get("Tid_1164")), std::string::npos);
    EXPECT_EQ(Run().curhp, 16);
    CloseBox();
    Run().curhp = 17;
    Tap("", "Button2");
    EXPECT_EQ(Run().curhp, 0);
    Seconds(4);
    EXPECT_EQ(Held(), std::vector<std::string>{"secretweapon_11"});
    EXPECT_TRUE(Run().IsDone(Port()));
}

TEST_F(HpWeaponTest, TheBonusRelicLeavesFortyOfSeventyAtThirtyOfSeventySeven) {
    Run().hp = 70;
    Run().curhp = 40;
    OpenTrade<LifesecretweaponUI>("secretweapon_19");
    Tap("", "Button2");
    // 40 - 17 = 23: the cost is the same as at full health, so it follows the maximum and not the
    // current HP.
    EXPECT_EQ(Run().curhp, 23);
    // 23 of 70 is 32.86 percent, cut to 32. This bar jumps at the tap.
    EXPECT_EQ(SliderOf("lifesecretweapon", "playerslider_r"), 32.0f);
    Seconds(0.6f);
    EXPECT_EQ(TextOf("lifesecretweapon", "lifetext_1"), "23/70");
    // By about 1.4 s the bonus has come on top: 23 + 7 = 30 and 70 + 7 = 77. It must come after
    // the payment, since the text above still shows 70.
    Seconds(0.8f);
    EXPECT_EQ(Run().curhp, 30);
    EXPECT_EQ(Run().hp, 77);
    EXPECT_TRUE(HasToast("-17"));
    EXPECT_TRUE(HasToast("+7"));
    Seconds(3);
    EXPECT_EQ(Held(), std::vector<std::string>{"secretweapon_19"});
    // Read again after the finish, to show that the bonus is not added a second time.
    EXPECT_EQ(Run().curhp, 30);
}

// From 70 HP the street trade leaves 53, or 75.7 percent, and the start trade 55, or 78.6 percent.
// Both are cut, not rounded.
TEST_F(HpWeaponTest, TheBarsEndAtTheTruncatedShareLeft) {
    for (bool start : {false, true}) {
        SCOPED_TRACE(start);
        Run().hp = Run().curhp = 70;
        // The relic gained in the first pass is taken away, so both trades start from the same
        // state.
        Run().SecretWeaponList.clear();
        if (start)
            OpenTrade<BeginLifesecretweaponUI>("secretweapon_11");
        else
            OpenTrade<LifesecretweaponUI>("secretweapon_11");
        Tap("", "Button2");
        EXPECT_EQ(SliderOf("lifesecretweapon", "playerslider_r"), start ? 78.0f : 75.0f);
        // The second bar trails the first and has to reach the same value within a second.
        Seconds(1);
        EXPECT_EQ(SliderOf("lifesecretweapon", "playerslider_y"), start ? 78.0f : 75.0f);
        // Lets the gain run to its end, so that nothing timed is left over for the next pass.
        Seconds(4);
    }
}

TEST_F(HpWeaponTest, DecliningTheStartTradeChangesNothing) {
    Run().hp = Run().curhp = 70;
    const int train = User().trainNum;
    const int tried = User().tryTrainNum;
    OpenTrade<BeginLifesecretweaponUI>();
    Tap("", "Button1");
    EXPECT_FALSE(Open("lifesecretweapon"));
    EXPECT_EQ(Run().curhp, 70);
    EXPECT_TRUE(Held().empty());
    // Unlike giving up the free relic, declining here leaves the port open.
    EXPECT_FALSE(Run().IsDone(Port()));
    EXPECT_EQ(User().trainNum, train);
    EXPECT_EQ(User().tryTrainNum, tried);
}

TEST_F(WeaponEventsTest, ThePopupShowsTheHeldRelicsInGainOrder) {
    SecretweaponinfoUI::GetInstance()->ShowSecretweaponinfoUI(Run().SecretWeaponList);
    h->Step(1);
    for (int n = 1; n <= 8; ++n) EXPECT_FALSE(ActiveIn("secretweaponinfo", "ImageBG_" + std::to_string(n))) << n;
    // The close button sits on messageBG, and one tap has to take both panels down.
    Tap("messageBG", "Button_1");
    EXPECT_FALSE(Open("secretweaponinfo"));
    EXPECT_FALSE(Open("messageBG"));

    // Neither rising nor falling, so a popup that sorted the relics would fail the names below.
    Hold({"secretweapon_12", "secretweapon_4", "secretweapon_9"});
    SecretweaponinfoUI::GetInstance()->ShowSecretweaponinfoUI(Run().SecretWeaponList);
    h->Step(1);
    const char* order[] = {"secretweapon_12", "secretweapon_4", "secretweapon_9"};
    for (int n = 1; n <= 8; ++n) {
        const std::string s = std::to_string(n);
        // Three relics light slots 1 to 3; slots 4 to 8 must stay off.
        EXPECT_EQ(ActiveIn("secretweaponinfo", "ImageBG_" + s), n <= 3) << n;
        if (n <= 3) EXPECT_EQ(TextOf("secretweaponinfo", "text_" + s + " 1"), SecretWeaponConf::ById(order[n - 1])->name);
    }
}
