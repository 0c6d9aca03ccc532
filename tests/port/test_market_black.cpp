// The black market's entry check and purchase, the goods list's speaker, and the bargaining duel
// there and back.
#include <gtest/gtest.h>

#include "cards/CardResultStep.h"
#include "data/rows/cards/Npcdeck.h"
#include "data/rows/trade/goodsConf.h"
#include "port/market/BlackMarketUI.h"
#include "port/market/Market.h"
#include "port/market/MarketCard.h"
#include "port/market/MarketCardUI.h"
#include "port/market/MarketConfirmUI.h"
#include "port/market/MarketUI.h"
#include "shell/util/StringUtil.h"
#include "tests/world/MarketFixture.h"
#include "world/DataComputeUtil.h"
#include "world/Rank.h"
#include "world/market/Buy.h"

namespace {

// Drives the black market and the bargaining duel through the hall's real windows, tapping parts
// by name and reading back texts, purse, cargo and stock. A purchase runs from the hall's change
// button to the goods window and on to the shared confirmation, and only there is money paid. A
// bargain leaves that confirmation for a card duel and comes back through Market::ShowNpcChat,
// which depends on static fields of PortSceneInitData and CardSceneInitData being set beforehand.
// Said hands over the lines spoken since its last call, so each exact comparison covers just the
// latest action.
class BlackMarketTest : public MarketTest {
protected:
    void OpenHall() {
        MarketUI::GetInstance()->InitUI();
        h->Step(1);
    }
    int32_t BlackPrice() {
        return DataComputeUtil::ToCoins(DataComputeUtil::GetBGoodsPrice(*goodsConf::ById("5003"), *port));
    }
};

TEST_F(BlackMarketTest, AlliesOfAKnightsNobilityMayEnter) {
    OpenHall();
    // The refusal's {n} is filled with the name of the rank that is needed, Knight, not the
    // Sergeant rank the player holds.
    User().rank.nobility = NobilityRank::Sergeant;
    TapPart("marketUI", "changeBtn");
    EXPECT_FALSE(Panel("BlackMarket"));
    std::string refused = Text("chatId_441");
    StringUtil::ReplaceAll(refused, "{n}", Text(Rank::GetNobilityRankName(NobilityRank::Knight)));
    EXPECT_EQ(Said(), std::vector<std::string>{"npc: " + refused});

    // The hall stays open between the two taps and only the rank changes, so entry must be judged
    // at the tap and not when the hall opens.
    User().rank.nobility = NobilityRank::Knight;
    TapPart("marketUI", "changeBtn");
    ASSERT_TRUE(Panel("BlackMarket"));
    std::string welcome = Text("chatId_229");
    StringUtil::ReplaceAll(welcome, "{good}", Text("Tid_goods_5003"));
    EXPECT_EQ(Said(), std::vector<std::string>{"npc: " + welcome});
    EXPECT_EQ(PartText("BlackMarket", "pieceTxt"), std::to_string(BlackPrice()));
    EXPECT_EQ(PartText("BlackMarket", "numTxt"), std::to_string(port->bGoodsList["5003"]));
    UIManager::Clear();

    // A foreign owner the player has given nothing is neutral.
    OpenHall();
    // The player is still a Knight here, so this refusal comes from the port's owner alone. Its
    // text names the country instead of a rank.
    port->countryType = CountryType::Country_Ice;
    TapPart("marketUI", "changeBtn");
    std::string foreign = Text("chatId_450");
    StringUtil::ReplaceAll(foreign, "{name}", Rank::GetCountryName(CountryType::Country_Ice));
    EXPECT_EQ(Said(), std::vector<std::string>{"npc: " + foreign});
    EXPECT_FALSE(Panel("BlackMarket"));
}

TEST_F(BlackMarketTest, MoneyForOneUnitBuysOnlyWithTheWholeButton) {
    User().rank.nobility = NobilityRank::Knight;
    // The purse holds exactly the price of one unit, which makes canbuy 1 below and leaves 0 coins
    // after the purchase.
    User().money = BlackPrice();
    // A copy, not a reference, because the purchase must be compared with the rates as they stood
    // before it.
    const SaveMap<float> rates = port->goodsGroupPriceRateByTrade;
    const int32_t stock = port->bGoodsList["5003"];
    BlackMarketUI::GetInstance()->InitBlackMarketUI();
    // Discards what opening the window said, so that the silence demanded after the next two taps
    // is theirs alone.
    Said();
    EXPECT_EQ(BlackMarketUI::GetInstance()->canbuy, 1);
    // With canbuy at 1 the first two buttons must have no effect at all: the window stays up and
    // no line is spoken.
    TapPart("BlackMarket", "Btn_1");
    TapPart("BlackMarket", "Btn_2");
    EXPECT_TRUE(Panel("BlackMarket"));
    EXPECT_TRUE(Said().empty());
    // The third button closes this window and passes the good on. Stock, cargo and money change
    // only once button_yes is tapped.
    TapPart("BlackMarket", "Btn_3");
    EXPECT_FALSE(Panel("BlackMarket"));
    ASSERT_TRUE(Panel("marketBuyWindow"));
    EXPECT_FALSE(MarketConfirmUI::GetInstance()->good.isSpel);
    TapPart("marketBuyWindow", "button_yes");
    EXPECT_EQ(User().money, 0);
    EXPECT_EQ(Held("5003"), 1);
    EXPECT_EQ(port->bGoodsList["5003"], stock - 1);
    EXPECT_EQ(port->goodsGroupPriceRateByTrade, rates) << "the black market moves no rate";
    EXPECT_EQ(Said(), std::vector<std::string>{Mate("chatId_210")});

    // Without money for one unit it does not open.
    BlackMarketUI::GetInstance()->InitBlackMarketUI();
    EXPECT_FALSE(Panel("BlackMarket"));
    EXPECT_EQ(Said(), std::vector<std::string>{Mate("cmsg_nogoods_3")});
}

TEST_F(BlackMarketTest, TheGoodsListsSpeakerFollowsTheRelation) {
    // Asks anew on each call, so the three expectations below see the port's owner and the
    // contribution as they are at that moment.
    auto line = [&] { return Buy::NpcChat(*port, "5001"); };
    const std::string head = Text("Tid_716") + Text("Tid_goods_5001") + ".\n\n";
    std::string taxed = Text("Tid_717");
    // The text takes the surcharge as a whole percentage, so a factor of 1.15 is written as 15.
    StringUtil::ReplaceAll(taxed, "{0}", "15");
    EXPECT_EQ(line(), head + taxed) << "own nation, no nobility: 1.15";
    port->countryType = CountryType::Country_Ice;
    EXPECT_EQ(line(), head + Text("Tid_719"));
    // Contributions are keyed by the country's number as a string. A value below zero turns the
    // neutral line into a third one, again without a percentage.
    User().rank.allContribution[std::to_string(static_cast<int>(CountryType::Country_Ice))] = -5;
    EXPECT_EQ(line(), head + Text("Tid_718"));
}

class BargainTest : public MarketTest {
protected:
    // Empties the bag first, so the deck holds exactly n cards, card_1 to card_n. A failed ASSERT
    // leaves only this helper, and the calling test runs on.
    void FillDeck(int n) {
        User().cardPlayBag.clear();
        for (int i = 1; i <= n; ++i) ASSERT_TRUE(User().AddCard("card_" + std::to_string(i), true));
    }
};

TEST_F(BargainTest, TheOpponentFollowsTheTotal) {
    // The totals sit on the edges of the bands. 5000 already belongs to the higher band, while
    // 10000, 40000 and 80000 still belong to the lower one. The last total, 2 to the power of 40,
    // does not fit in 32 bits, so the total must stay 64 bits wide.
    for (auto [total, deck] : {std::pair<int64_t, const char*>{0, "market_C"}, {4999, "market_C"}, {5000, "market_B"},
                               {10000, "market_B"}, {10001, "market_A"}, {40000, "market_A"}, {40001, "market_S"},
                               {80000, "market_S"}, {80001, "market_SS"}, {int64_t{1} << 40, "market_SS"}})
        EXPECT_EQ(MarketCard::ChooseBoss(total), deck) << total;
    // The share is wins over all duels, so 1 win and 2 losses give 33.3%. With no duels there is
    // nothing to divide by, and the text is a plain 0% without a decimal.
    EXPECT_EQ(MarketCardUI::WinPer(0, 0), "0%");
    EXPECT_EQ(MarketCardUI::WinPer(1, 2), "33.3%");
    EXPECT_EQ(MarketCardUI::WinPer(2, 0), "100.0%");
}

TEST_F(BargainTest, AShortDeckCannotBargain) {
    // Nine cards are one short of the ten that the next test bargains with.
    FillDeck(9);
    MarketConfirmUI::GetInstance()->InitMarketConfirm(Line("5001", 10, 42));
    TapPart("marketBuyWindow", "button_sale");
    EXPECT_EQ(Said().size(), 1u);
    EXPECT_FALSE(Panel("marketDiscount"));
    EXPECT_TRUE(Panel("marketBuyWindow"));
}

TEST_F(BargainTest, TheOfferOpensThePanelAndItsBackButtonReturnsToTheConfirmation) {
    FillDeck(10);
    User().cardWinTimes = 1;
    User().cardLoseTimes = 2;
    // 200 units at 42 make 8400, which lies in the band from 5000 to 10000. That is why the panel
    // shows 8400 and market_B's talk.
    MarketConfirmUI::GetInstance()->InitMarketConfirm(Line("5001", 200, 42));
    TapPart("marketBuyWindow", "button_sale");
    EXPECT_EQ(Said().size(), 1u) << "the offer's talk";
    h->Step(1);
    ASSERT_TRUE(Panel("marketDiscount"));
    EXPECT_EQ(PartText("marketDiscount", "goldTxt"), "8400" + Text("Tid_115"));
    EXPECT_EQ(PartText("marketDiscount", "npc_talk"), Text("market_B_talk"));
    EXPECT_EQ(PartText("marketDiscount", "cardBattleNum"), "3");
    EXPECT_EQ(PartText("marketDiscount", "winPer"), "33.3%");
    MarketCard::DestoryMarketCardUI();
    EXPECT_FALSE(Panel("marketDiscount"));
    EXPECT_EQ(UIManager::StackNames().back(), "marketBuyWindow");
    // The duel's return is recognised by the location being market. Backing out leaves it at main,
    // so it cannot pass for a bargain that was fought.
    EXPECT_EQ(PortSceneInitData::portLocationType, PortBuildId::main) << "undiscounted";
}

TEST_F(BargainTest, TheDuelsResultDecidesTheReturn) {
    struct Case {
        CardResult result;
        bool reopens;
        int wins, losses;
    };
    // A pin is booked as a loss and ends the bargain like one. With none no duel was settled, so
    // both counters stay at 0, yet the talk and the clean-up still happen.
    for (Case c : {Case{CardResult::win, true, 1, 0}, {CardResult::lose, false, 0, 1}, {CardResult::pin, false, 0, 1},
                   {CardResult::none, false, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.result));
        UIManager::Clear();
        User().cardWinTimes = User().cardLoseTimes = 0;
        User().money = 100000;
        // What the way into the duel leaves behind.
        MarketCard card;
        card.goods = Line("5001", 1, 1001);
        ASSERT_TRUE(card.InitMarketCards());
        // This value makes ShowNpcChat treat the visit as a return from the duel. It must be back
        // at main afterwards whatever the result, or the next visit would be taken for another
        // return.
        PortSceneInitData::portLocationType = PortBuildId::market;
        if (c.result != CardResult::none) CardResultStep::Settle(c.result);
        EXPECT_EQ(User().cardWinTimes, c.wins);
        EXPECT_EQ(User().cardLoseTimes, c.losses);
        EXPECT_EQ(User().money, 100000) << "nothing is wagered";

        Market::ShowNpcChat();
        EXPECT_EQ(Said().size(), 1u) << "the opponent's win or loss talk";
        EXPECT_EQ(static_cast<bool>(Panel("marketBuyWindow")), c.reopens);
        EXPECT_EQ(PortSceneInitData::portLocationType, PortBuildId::main);
        if (c.reopens) {
            // 85% of 1001 is 850.85 and the fraction is dropped. Rounding to the nearest coin
            // would give 851, so the odd price tells the two apart.
            EXPECT_EQ(MarketConfirmUI::GetInstance()->price, 850);
            TapPart("marketBuyWindow", "button_yes");
            EXPECT_EQ(User().money, 100000 - 850);
        }
        // The purchase line must be gone after each result, bought or not, so that it cannot reach
        // a later visit.
        EXPECT_FALSE(PortSceneInitData::BuyGoods);
    }
}

TEST_F(BargainTest, ALostHandOverEndsTheBargain) {
    PortSceneInitData::portLocationType = PortBuildId::market;
    PortSceneInitData::cardResult = CardResult::win;
    Market::ShowNpcChat();  // no deck came back
    EXPECT_EQ(PortSceneInitData::portLocationType, PortBuildId::main);
    EXPECT_FALSE(Panel("marketBuyWindow"));

    // Now the deck is present and only the purchase line is missing. The location and result are
    // set again because the first return has already put the location back to main.
    CardSceneInitData::npcdeck = std::make_shared<Npcdeck>(*Npcdeck::ById("market_C"));
    PortSceneInitData::portLocationType = PortBuildId::market;
    PortSceneInitData::cardResult = CardResult::win;
    Market::ShowNpcChat();  // the purchase line is gone
    Said();
    EXPECT_EQ(PortSceneInitData::portLocationType, PortBuildId::main);
    EXPECT_FALSE(Panel("marketBuyWindow"));
}

}  // namespace
