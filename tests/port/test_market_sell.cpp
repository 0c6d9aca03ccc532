// Selling cargo: the list priced at this port in the fleet's own stacks, gain and loss, what the
// port wants, and the sale that rebuilds the list or leaves the hall.
#include <gtest/gtest.h>

#include "data/rows/trade/goodsConf.h"
#include "data/rows/world/PortConf.h"
#include "port/market/MarketSellConfirmUI.h"
#include "port/market/MarketSellUI.h"
#include "port/market/Sell.h"
#include "port/market/SellUI.h"
#include "tests/world/MarketFixture.h"
#include "world/DataComputeUtil.h"

namespace {

// Follows a sale from pricing to payment. Sell::Price writes this port's price and rate into the
// fleet's own stacks, the list shows them, tapping a row opens the detail with its gain or loss,
// and the confirmation pays and then rebuilds or closes the list. The windows must be walked in
// that order, since each is opened by a tap in the one before. The checks by index rely on stacks
// keeping the order in which Hold added them.
class MarketSellTest : public MarketTest {
protected:
    int32_t SellPrice(const std::string& id) {
        return DataComputeUtil::ToCoins(DataComputeUtil::GetSellPrice(*goodsConf::ById(id), *port));
    }
    // A stack bought at `cost` a unit.
    static void Hold(const std::string& id, int32_t num, int32_t cost) { Fleet().AddGoods(Line(id, num, cost)); }
};

TEST_F(MarketSellTest, TheListWritesThisPortsPricesIntoTheFleetsStacks) {
    // The costs of 1 and 100000 lie far below and far above what the goods fetch, so the first
    // stack is sure to be a gain and the second a loss.
    Hold("5002", 4, 1);
    Hold("5004", 2, 100000);
    // Pricing at another port first means the next call has to overwrite a price that is already
    // there, not just fill an empty one.
    PortInfo elsewhere("32222");
    Sell::Price(elsewhere);
    const int32_t there = Fleet().remainStorageNum[0].price;

    std::vector<GoodStuct> listed = Sell::Price(*port);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(Fleet().remainStorageNum[0].price, SellPrice("5002"));
    EXPECT_NE(Fleet().remainStorageNum[0].price, there) << "another port rewrites the price";
    EXPECT_EQ(Fleet().remainStorageNum[0].initialPrice, 1) << "the purchase price stays";
    EXPECT_EQ(Fleet().remainStorageNum[1].initialPrice, 100000);
    EXPECT_FLOAT_EQ(Fleet().remainStorageNum[0].costPer, 1.0f);
    // The rate of this goods group becomes costPer as it is: 0.9 is stored in the stack and later
    // shown in the list as 90%.
    port->goodsGroupPriceRateByTrade["goodsGropp1"] = 0.9f;
    Sell::Price(*port);
    EXPECT_FLOAT_EQ(Fleet().remainStorageNum[0].costPer, 0.9f);

    SellUI::GetInstance()->ShowSeil();
    h->Step(1);
    const std::string list = "marketwindownewsell";
    EXPECT_EQ(PartText(list, "box_title"), Text("Tid_110"));
    EXPECT_EQ(PartText(list, "nameTxt_1"), Text("Tid_goods_5002"));
    EXPECT_EQ(PartText(list, "costPerTxt_1"), "90%");
    EXPECT_EQ(PartText(list, "numTxt_2"), "2");
    EXPECT_EQ(PartColor(list, "pieceTxt_1"), (eng::Color{0, 1, 0, 1})) << "a gain is green";
    EXPECT_EQ(PartColor(list, "pieceTxt_2"), (eng::Color{1, 0, 0, 1})) << "a loss is red";
    EXPECT_FALSE(Part(list, "Bg_goods_3")->activeSelf());
    // This counts units and not stacks: 4 and 2 make 6.
    EXPECT_EQ(PartText(list, "goodssTxt"), "6");
}

TEST_F(MarketSellTest, TheDetailShowsGainOrLoss) {
    struct Case {
        int32_t price, cost;
        const char* shown;
        bool red;
    };
    // The figure shown is price minus cost, so 110 against 120 gives -10 in red. Breaking even is
    // not a loss: it is written +0 and stays green.
    for (Case c : {Case{110, 120, "-10", true}, {120, 120, "+0", false}, {130, 120, "+10", false}}) {
        UIManager::Clear();
        GoodStuct stack = Line("5002", 3, c.cost);
        stack.price = c.price;
        MarketSellUI::GetInstance()->ShowMarketSeilPane(stack);
        EXPECT_EQ(PartText("marketsale", "chaValue"), c.shown);
        EXPECT_EQ(PartColor("marketsale", "chaValue"), c.red ? eng::Color(1, 0, 0, 1) : eng::Color(0, 1, 0, 1));
        // The total uses the sale price, for example 3 times 110 is 330, while otherNumTxt keeps
        // showing the purchase price.
        EXPECT_EQ(PartText("marketsale", "moneyTxt"), std::to_string(3 * c.price));
        EXPECT_EQ(PartText("marketsale", "otherNumTxt"), std::to_string(c.cost));
    }
    // A stack of nothing cannot be confirmed.
    UIManager::Clear();
    MarketSellUI::GetInstance()->ShowMarketSeilPane(Line("5002", 0, 10));
    TapPart("marketsale", "Btn_2");
    EXPECT_TRUE(Panel("marketsale"));
    EXPECT_FALSE(Panel("marketSeilWindow"));
}

TEST_F(MarketSellTest, SellingOneOfTwoListsOneAndTheLastLeavesTheHall) {
    Hold("5002", 4, 10);
    Hold("5004", 2, 10);
    const int64_t money = User().money;
    const int32_t paid = SellPrice("5002");  // before the sale moves the rate
    SellUI::GetInstance()->ShowSeil();
    TapPart("marketwindownewsell", "Bg_goods_1");
    ASSERT_TRUE(Panel("marketsale"));
    // No count is chosen in the detail, so the whole stack of 4 goes on to the confirmation.
    TapPart("marketsale", "Btn_2");
    EXPECT_FALSE(Panel("marketsale"));
    ASSERT_TRUE(Panel("marketSeilWindow"));
    EXPECT_EQ(PartText("marketSeilWindow", "goldTxt"), std::to_string(4 * paid) + Text("Tid_115"));
    TapPart("marketSeilWindow", "button_yes");
    EXPECT_EQ(User().money, money + 4 * paid);
    EXPECT_EQ(Held("5002"), 0);
    EXPECT_EQ(Said(), std::vector<std::string>{Mate("chatId_211")});
    ASSERT_TRUE(Panel("marketwindownewsell"));
    // The rebuilt list closes the gap: 5004 moves up from row 2 to row 1 and row 2 is hidden. A
    // row number from before the sale would now mean another stack.
    EXPECT_EQ(PartText("marketwindownewsell", "nameTxt_1"), Text("Tid_goods_5004"));
    EXPECT_FALSE(Part("marketwindownewsell", "Bg_goods_2")->activeSelf());

    TapPart("marketwindownewsell", "Bg_goods_1");
    TapPart("marketsale", "Btn_2");
    TapPart("marketSeilWindow", "button_yes");
    EXPECT_FALSE(Panel("marketwindownewsell"));
    EXPECT_TRUE(Fleet().remainStorageNum.empty());
    EXPECT_EQ(Said(), std::vector<std::string>{Mate("chatId_211")});

    // With nothing aboard the list does not open.
    SellUI::GetInstance()->ShowSeil();
    EXPECT_FALSE(Panel("marketwindownewsell"));
    EXPECT_EQ(Said(), std::vector<std::string>{Mate("TaskTalk_008")});
}

TEST_F(MarketSellTest, ARefusedSaleIsNotAnnounced) {
    Hold("5002", 2, 10);
    // Asking for 3 out of 2 fails as a whole. The 2 units on hand are not sold in its place, and
    // no line is spoken.
    EXPECT_FALSE(Sell::SeilGoods(Line("5002", 3, 10), 30)) << "more than the stack";
    EXPECT_EQ(Held("5002"), 2);
    EXPECT_TRUE(Said().empty());
}

TEST_F(MarketSellTest, TheSpeakerSaysWhatThePortWants) {
    // A copy of the table's row, so the changes to lrat and lgood below do not reach the shared
    // table.
    PortConf conf = *PortConf::ById("32222");
    PortInfo wanting("32222");
    ASSERT_EQ(conf.lgood.front(), "5005");
    const std::string name = Text("Tid_goods_5005") + ".";
    // Both limits belong to the band above them: below 0.8 gives Tid_721, from 0.8 to just under
    // 1.2 gives Tid_723, and from 1.2 on gives Tid_722.
    for (auto [lrat, line] : {std::pair{0.79f, "Tid_721"}, {0.8f, "Tid_723"}, {1.19f, "Tid_723"}, {1.2f, "Tid_722"}}) {
        conf.lrat = lrat;
        EXPECT_EQ(Sell::LgoodLine(conf, wanting), Text(line) + name) << lrat;
    }
    // A count of 0, a missing entry and the id "0" all mean that nothing is wanted. They share one
    // line, which names no good.
    wanting.lgoodList["5005"] = 0;
    EXPECT_EQ(Sell::LgoodLine(conf, wanting), Text("Tid_724"));
    wanting.lgoodList.erase("5005");
    EXPECT_EQ(Sell::LgoodLine(conf, wanting), Text("Tid_724"));
    conf.lgood = {"0"};
    EXPECT_EQ(Sell::LgoodLine(conf, wanting), Text("Tid_724"));
}

}  // namespace
