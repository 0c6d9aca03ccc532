// The market: the hall, the goods list and its refusals, the quantity panel, the confirmation and
// the trade, with the mends (pay before grant, 64-bit counts, more lines than rows).
#include <gtest/gtest.h>

#include <limits>

#include "data/rows/trade/goodsConf.h"
#include "port/market/MarketConfirmUI.h"
#include "port/market/MarketMainUI.h"
#include "port/market/MarketUI.h"
#include "port/market/MarketbuyUI.h"
#include "port/market/buyUI.h"
#include "tests/world/MarketFixture.h"
#include "world/DataComputeUtil.h"
#include "world/market/Buy.h"
#include "world/market/MarketConfirm.h"
#include "world/market/MarketRules.h"

namespace {

// The first test checks the plain arithmetic of MarketRules; the others follow a purchase through
// the panels. A line chosen in the goods list goes through the refusals to the quantity panel,
// from there to the confirmation, and MarketConfirm::BuyGoods carries out the trade. Every stage
// works on the same money, hold and port stock, and the panels are single shared instances, so a
// test that runs several cases clears the UI between them. PortSceneInitData tells the panels
// which port they are in and where the player came from.
TEST(MarketRulesTest, CountsRefusalsAndShownNumbers) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Count {
        int64_t money, price;
        int32_t units;
    };
    // The quotient is capped, not wrapped: 3 x 2^31 coins at 2 each would be 3221225472 units,
    // past the 32-bit limit, while 2^33 at 8 is 2^30 and fits. A price of 0 or below gives 0
    // units, so nothing is ever divided by it.
    for (Count c : {Count{5000, 0, 0}, {5000, -3, 0}, {99, 100, 0}, {100, 100, 1}, {int64_t{1} << 40, 1, kMax},
                    {int64_t{3} << 31, 2, kMax}, {int64_t{1} << 33, 8, 1 << 30}})
        EXPECT_EQ(MarketRules::CanBuyCount(c.money, c.price), c.units) << c.money << " / " << c.price;

    struct Refusal {
        int32_t canBuy, stock, space;
        const char* line;  // "" when the purchase may go on
    };
    // The order is money, then stock, then space, and the first failure gives the line. Negative
    // space counts as none.
    for (Refusal r : {Refusal{0, 0, 0, "cmsg_nogoods_3"}, {0, 5, 5, "cmsg_nogoods_3"}, {1, 0, 0, "cmsg_nogoods_2"},
                      {1, 1, 0, "cmsg_nogoods_1"}, {1, 1, -7, "cmsg_nogoods_1"}, {1, 1, 1, ""}})
        EXPECT_EQ(MarketRules::Refusal(r.canBuy, r.stock, r.space).value_or(""), r.line)
            << r.canBuy << " " << r.stock << " " << r.space;

    // In float: 1.1f is 1.10000002 as a double, which would show "111%".
    for (auto [rate, shown] : {std::pair{1.0f, "100%"}, {1.03f, "103%"}, {0.97f, "97%"}, {1.1f, "110%"}, {1.501f, "151%"}})
        EXPECT_EQ(MarketRules::CostPerText(rate), shown) << rate;
    // Shares are cut down, never rounded: a quarter of 3 is 0.75, so 0, and half of it is 1.5, so
    // 1.
    EXPECT_EQ(MarketRules::Share(3, 0.25), 0);
    EXPECT_EQ(MarketRules::Share(3, 0.5), 1);
    // A float can't hold this maximum and would round it up to 2^31, making the half one too many.
    EXPECT_EQ(MarketRules::Share(kMax, 0.5), kMax / 2);
}

class MarketBuyTest : public MarketTest {
protected:
    // Works the price out again from the table row and the port's present state, so it has to be
    // read before a trade moves the port's rates. A missing row fails the test and gives -1, which
    // no listed price can match.
    int32_t PriceOf(const std::string& id) {
        auto row = goodsConf::ById(id);
        EXPECT_TRUE(row) << id;
        return row ? DataComputeUtil::ToCoins(DataComputeUtil::GetSGoodsPrice(*row, *port)) : -1;
    }
    std::vector<std::string> Stack() { return UIManager::StackNames(); }
    static bool Has(const std::vector<std::string>& stack, const std::string& name) {
        return std::find(stack.begin(), stack.end(), name) != stack.end();
    }
};

TEST_F(MarketBuyTest, TheGoodsListPricesThePortsStockInItsOrder) {
    std::vector<GoodStuct> lines = Buy::Lines(*port);
    ASSERT_EQ(lines.size(), 3u);
    std::vector<std::string> ids;
    for (const GoodStuct& g : lines) {
        ids.push_back(g.id);
        EXPECT_TRUE(g.isSpel);
        // Compared in whole coins, the form in which the player pays.
        EXPECT_EQ(g.price, PriceOf(g.id));
        EXPECT_EQ(g.initialPrice, g.price);
        EXPECT_EQ(g.num, port->goodsList[g.id]);
        EXPECT_GT(g.price, 0);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"5001", "5005", "5007"}));

    // A stocked id without a row is skipped, the rest still list.
    port->goodsList["9999"] = 4;
    EXPECT_EQ(Buy::Lines(*port).size(), 3u);

    buyUI::GetInstance()->ShowBuy();
    h->Step(1);
    // The names of the panel's parts count from 1, so row 1 shows the first line of the list.
    EXPECT_EQ(PartText("marketwindownewbuy", "pieceTxt1"), std::to_string(PriceOf("5001")));
    EXPECT_EQ(PartText("marketwindownewbuy", "nameTxt2"), Text("Tid_goods_5005"));
    EXPECT_EQ(PartText("marketwindownewbuy", "costPerTxt3"), "100%");
    EXPECT_EQ(PartText("marketwindownewbuy", "strogeTxt"), "/500");
    EXPECT_EQ(PartText("marketwindownewbuy", "goodssTxt"), "0");
}

TEST_F(MarketBuyTest, AFourthRegularGoodIsCutToTheThreeRows) {
    port->goodsList["5002"] = 10;  // a grant beyond what check-data allows
    buyUI::GetInstance()->ShowBuy();
    h->Step(1);
    // The list itself keeps all four goods and only the drawing stops at three, as the panel has
    // no fourth row to fill.
    EXPECT_EQ(buyUI::GetInstance()->goodList.size(), 4u);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Part("marketwindownewbuy", "Bg_goods_" + std::to_string(i))->activeSelf());
    EXPECT_FALSE(Part("marketwindownewbuy", "Bg_goods_4"));
}

TEST_F(MarketBuyTest, ChoosingALineRefusesInOrderAndKeepsTheList) {
    struct Case {
        int64_t money;
        int32_t stock, hold, cargo;  // the hold's free half less the cargo is the space
        int32_t price;
        const char* line;
    };
    // Free space is half the hold less the cargo: 20 / 2 - 10 = 0, and 20 / 2 - 15 = -5. The first
    // case fails on everything at once to show which refusal wins.
    for (Case c : {Case{0, 0, 0, 0, 10, "cmsg_nogoods_3"},  // no money, no stock, full hold: money first
                   {5000, 10, 1000, 0, 0, "cmsg_nogoods_3"},  // a price of 0 is unaffordable
                   {5000, 0, 1000, 0, 10, "cmsg_nogoods_2"},
                   {5000, 10, 20, 10, 10, "cmsg_nogoods_1"},   // no free space
                   {5000, 10, 20, 15, 10, "cmsg_nogoods_1"}}) {  // less than none: the hold shrank
        SCOPED_TRACE(c.line);
        UIManager::Clear();
        // Cargo from the case before would otherwise count against this one's space.
        Fleet().remainStorageNum.clear();
        if (c.cargo) Fleet().AddGoods(Line("5002", c.cargo, 1));
        buyUI::GetInstance()->ShowBuy();
        User().money = c.money;
        Fleet().totalStorageNum = c.hold;
        MarketMainUI::ShowMarketBuyPane(Line("5001", c.stock, c.price));
        // Exactly one line is said, so later refusals do not pile up behind the first.
        EXPECT_EQ(Said(), std::vector<std::string>{Mate(c.line)});
        EXPECT_TRUE(Panel("marketwindownewbuy"));
        EXPECT_FALSE(Panel("marketbuy"));
    }
}

TEST_F(MarketBuyTest, TheQuantityPanelOffersAQuarterAHalfAndAll) {
    // Money for three at 100 each, well below the stock of 40, so money sets the limit.
    User().money = 3 * 100;
    buyUI::GetInstance()->ShowBuy();
    MarketMainUI::ShowMarketBuyPane(Line("5001", 40, 100));
    h->Step(1);
    EXPECT_FALSE(Panel("marketwindownewbuy"));
    ASSERT_TRUE(Panel("marketbuy"));
    auto buy = MarketbuyUI::GetInstance();
    EXPECT_EQ(buy->tureBuy, 3);
    // The three buttons offer a quarter, half and all of 3, cut down to 0, 1 and 3.
    EXPECT_EQ(PartText("marketbuy", "oneTxt"), MarketRules::ButtonText(0));
    EXPECT_EQ(PartText("marketbuy", "twoTxt"), MarketRules::ButtonText(1));
    EXPECT_EQ(PartText("marketbuy", "threeTxt"), MarketRules::ButtonText(3));
    EXPECT_EQ(PartText("marketbuy", "moneyTxt"), "300");
    EXPECT_EQ(PartText("marketbuy", "otherNumTxt"), "500");

    // A quarter of 3 is nothing to buy, and nothing to refuse either.
    TapPart("marketbuy", "Btn_1");
    EXPECT_TRUE(Said().empty());
    EXPECT_TRUE(Panel("marketbuy"));
    EXPECT_FALSE(Panel("marketBuyWindow"));

    TapPart("marketbuy", "Btn_3");
    EXPECT_FALSE(Panel("marketbuy"));
    ASSERT_TRUE(Panel("marketBuyWindow"));
    EXPECT_EQ(MarketConfirmUI::GetInstance()->good.num, 3);
    EXPECT_EQ(PartText("marketBuyWindow", "goldTxt"), "300" + Text("Tid_115"));

    // Back leaves the confirmation; the quantity panel's back button reopens a fresh list.
    TapPart("marketBuyWindow", "button_no");
    EXPECT_FALSE(Panel("marketBuyWindow"));
    // Opened directly, because the way through the goods list had already closed that panel.
    MarketbuyUI::GetInstance()->ShowMarketBuyPane(Line("5001", 40, 100));
    TapPart("marketbuy", "exit_button");
    EXPECT_FALSE(Panel("marketbuy"));
    EXPECT_TRUE(Panel("marketwindownewbuy"));
}

TEST_F(MarketBuyTest, ABuyQuantityOfNothingSaysWhyWhenNothingCanBeBought) {
    MarketbuyUI::GetInstance()->ShowMarketBuyPane(Line("5001", 40, 100));
    // Changed after the panel opened, so the refusal has to be worked out again at the moment of
    // buying and not remembered.
    Fleet().totalStorageNum = 0;  // the hold shrank meanwhile
    MarketbuyUI::GetInstance()->Buy(0);
    EXPECT_EQ(Said(), std::vector<std::string>{Mate("cmsg_nogoods_1")});
    EXPECT_TRUE(Panel("marketbuy"));
}

TEST_F(MarketBuyTest, TheTradeTakesMoneyAndStockAndIsSaidOnlyWhenItHappened) {
    const int32_t price = PriceOf("5001");
    // Both numbers are read first, since the trade lowers the stock and raises the price rate of
    // the goods group.
    const int32_t stock = port->goodsList["5001"];
    MarketConfirmUI::GetInstance()->InitMarketConfirm(Line("5001", 5, price));
    TapPart("marketBuyWindow", "button_yes");
    EXPECT_FALSE(Panel("marketBuyWindow"));
    EXPECT_EQ(User().money, 100000 - 5 * price);
    EXPECT_EQ(Held("5001"), 5);
    EXPECT_EQ(port->goodsList["5001"], stock - 5);
    // One purchase lifts the group's rate to 1.03, so the next price is higher.
    EXPECT_FLOAT_EQ(port->goodsGroupPriceRateByTrade["goodsGropp1"], 1.03f);
    EXPECT_EQ(Said(), std::vector<std::string>{Mate("chatId_210")});

    // Pay before grant: a total above the money is refused before the port is asked.
    User().money = 10;
    // The total is passed separately from the line, and 11 against 10 coins is refused although
    // the line itself would cost only 5.
    EXPECT_FALSE(MarketConfirm::BuyGoods(Line("5001", 1, 5), 11));
    // A total of 0 gets past the money check, which leaves the stock as the reason to refuse.
    EXPECT_FALSE(MarketConfirm::BuyGoods(Line("5001", 1000, 0), 0)) << "more than the stock";
    EXPECT_EQ(User().money, 10);
    EXPECT_EQ(Held("5001"), 5);
    EXPECT_EQ(port->goodsList["5001"], stock - 5);
    EXPECT_TRUE(Said().empty()) << "a refused trade announces nothing";
}

TEST_F(MarketBuyTest, TotalsAreCountedIn64Bits) {
    MarketConfirmUI::GetInstance()->InitMarketConfirm(Line("5001", 30000, 100000));
    // 30000 x 100000 is above 2147483647, so a 32-bit total would overflow before it reached the
    // money check.
    EXPECT_EQ(MarketConfirmUI::GetInstance()->price, int64_t{3000000000});
    EXPECT_EQ(PartText("marketBuyWindow", "goldTxt"), "3000000000" + Text("Tid_115"));
    // Enough stock for the whole order, so that it can't be the reason for the refusal.
    port->goodsList["5001"] = 30000;
    User().money = int64_t{2999999999};
    TapPart("marketBuyWindow", "button_yes");
    EXPECT_EQ(User().money, int64_t{2999999999}) << "one coin short";
    EXPECT_EQ(Held("5001"), 0);
    EXPECT_TRUE(Said().empty());
}

TEST_F(MarketBuyTest, AFourthKindIsRefusedAtTheConfirmation) {
    // Three kinds are the most the fleet may carry, and none of these is the one about to be
    // bought.
    for (const char* id : {"5002", "5003", "5004"}) Fleet().AddGoods(Line(id, 1, 10));
    MarketConfirmUI::GetInstance()->InitMarketConfirm(Line("5001", 1, 10));
    TapPart("marketBuyWindow", "button_yes");
    EXPECT_EQ(Said(), std::vector<std::string>{Mate("Tid_714")});
    // The confirmation stays open after this refusal, whereas a completed trade closes it.
    EXPECT_TRUE(Panel("marketBuyWindow"));
    EXPECT_EQ(Held("5001"), 0);
    UIManager::Clear();

    // A kind already held passes.
    port->goodsList["5002"] = 10;
    MarketConfirmUI::GetInstance()->InitMarketConfirm(Line("5002", 1, 10));
    TapPart("marketBuyWindow", "button_yes");
    // One was loaded above and one is bought now; clearing the UI does not touch the cargo.
    EXPECT_EQ(Held("5002"), 2);
}

TEST_F(MarketBuyTest, BackFromAWonBargainTheTotalIsDiscountedOnce) {
    // Arriving from the market location is what marks a won bargain. The confirmation uses the
    // mark up by setting it back to main, so the discount can't apply again to the next purchase.
    PortSceneInitData::portLocationType = PortBuildId::market;
    MarketConfirmUI::GetInstance()->InitMarketConfirm(Line("5001", 1, 1001));
    EXPECT_EQ(MarketConfirmUI::GetInstance()->price, 850);
    EXPECT_EQ(PartText("marketBuyWindow", "goldTxt"), "850" + Text("Tid_115"));
    // The bargain button is off, so a discounted price can't be bargained down further.
    EXPECT_FALSE(Part("marketBuyWindow", "button_sale")->GetComponent<eng::Button>()->interactable);
    EXPECT_EQ(PortSceneInitData::portLocationType, PortBuildId::main);
    TapPart("marketBuyWindow", "button_yes");
    // What is paid is the discounted total, not the line's 1001.
    EXPECT_EQ(User().money, 100000 - 850);
}

TEST_F(MarketBuyTest, TheHallOffersTheBlackMarketOnlyWhereThePortKeepsOne) {
    MarketMainUI::ShowMarket();
    h->Step(1);
    EXPECT_TRUE(Panel("marketUI"));
    EXPECT_TRUE(Part("marketUI", "changeBtn")->activeSelf());
    EXPECT_NE(PartText("marketUI", "npc_text"), "");
    TapPart("marketUI", "buyBtn");
    EXPECT_TRUE(Panel("marketwindownewbuy"));
    UIManager::Clear();

    // An empty black-market list is what hides the button.
    port->bGoodsList.clear();
    MarketMainUI::ShowMarket();
    h->Step(1);
    EXPECT_FALSE(Part("marketUI", "changeBtn")->activeSelf());
}

TEST_F(MarketBuyTest, TheHallNamesThisQuartersGoods) {
    User().quarterlyReports.effId.reset();
    // With no quarterly effect set the text is empty, without even the line break that otherwise
    // starts it.
    EXPECT_EQ(MarketUI::QualityStr(), "");
    User().quarterlyReports.effId = "1001";
    const std::string line = MarketUI::QualityStr();
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line[0], '\n');
    // Both placeholders must be filled in, or the player would see them as they stand.
    EXPECT_EQ(line.find("{a%}"), std::string::npos);
    EXPECT_EQ(line.find("{b%}"), std::string::npos);
}

TEST_F(MarketBuyTest, NoPortNoListAndNoTrade) {
    PortSceneInitData::portTypeId = "40404";
    // Buy::Lines is handed the port itself and still lists its goods. The panel and the trade look
    // the port up by the id set above and find none.
    EXPECT_TRUE(Buy::Lines(*port).size() == 3u);
    buyUI::GetInstance()->ShowBuy();
    h->Step(1);
    EXPECT_TRUE(buyUI::GetInstance()->goodList.empty());
    EXPECT_FALSE(Part("marketwindownewbuy", "Bg_goods_1")->activeSelf());
    // The money would cover this easily, so the missing port is what stops the trade, and it does
    // so before anything is paid.
    EXPECT_FALSE(MarketConfirm::BuyGoods(Line("5001", 1, 10), 10));
    EXPECT_EQ(User().money, 100000);
}

}  // namespace
