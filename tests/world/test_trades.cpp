// Buying, black-market buying and selling at a port of the price fixture, the rate steps they move,
// the wanted goods, and the stock rebuilds.
#include <gtest/gtest.h>

#include "tests/world/EconomyFixture.h"

namespace {

// Trades goods at one fixture port and checks stock, cargo, money and the group's price rate
// afterwards. BuyGoods and SeilGoods take a line of goods and a total price from the caller, and
// the size of that total sets the rate step; BuyBGoods leaves the rate alone. SetUp gives enough
// money for the trades, and the cargo starts empty, so sales need AddGoods first. The last test
// covers how port state and nobility size the stock.
class TradesTest : public PricePortTest {
protected:
    void SetUp() override {
        PricePortTest::SetUp();
        User().money = 1000000;
    }
    static GoodStuct Line(const std::string& id, int32_t num) {
        GoodStuct g;
        g.id = id;
        g.num = num;
        return g;
    }
    float& Rate(const char* group) { return port->goodsGroupPriceRateByTrade[group]; }
    // Adds up the lines, as one good may lie in several of them.
    static int32_t Held(const std::string& id) {
        int32_t n = 0;
        for (const GoodStuct& g : Fleet().remainStorageNum)
            if (g.id == id) n += g.num;
        return n;
    }
};

TEST_F(TradesTest, PurchaseTakesStockAndMoneyAndStepsTheRate) {
    ASSERT_EQ(port->goodsList["p250"], 40);
    ASSERT_TRUE(port->BuyGoods(Line("p250", 4), 800));
    EXPECT_EQ(port->goodsList["p250"], 36);
    EXPECT_EQ(User().money, 1000000 - 800);
    EXPECT_EQ(Held("p250"), 4);
    EXPECT_FLOAT_EQ(Rate("goodsGropp2"), 1.03f);
    EXPECT_TRUE(Toasts().empty()) << "a market trade shows no money toast";
}

// A total up to 20000 moves the rate by 3%, up to 100000 by 6%, and above that by 13%, up for a
// purchase and down for a sale. The bounds 1.5 and 0.5 are tested before the step: 0.51 still
// falls to 0.4437, but 0.5 stays.
TEST_F(TradesTest, RateStepsByTotalAndBound) {
    struct Case {
        bool buy;
        int64_t price;
        float from, to;
    };
    for (Case c : {Case{true, 20000, 1.0f, 1.0f * 1.03f}, {true, 20001, 1.0f, 1.0f * 1.06f}, {true, 100000, 1.0f, 1.0f * 1.06f},
                   {true, 100001, 1.0f, 1.0f * 1.13f}, {true, 100001, 1.49f, 1.49f * 1.13f}, {true, 20000, 1.5f, 1.5f},
                   {false, 20000, 1.0f, 1.0f * 0.97f}, {false, 20001, 1.0f, 1.0f * 0.94f}, {false, 100001, 1.0f, 1.0f * 0.87f},
                   {false, 100001, 0.51f, 0.51f * 0.87f}, {false, 20000, 0.5f, 0.5f}}) {
        Rate("goodsGropp2") = c.from;
        if (c.buy) {
            ASSERT_TRUE(port->BuyGoods(Line("p250", 1), c.price));
        } else {
            Fleet().AddGoods(Line("p250", 1));
            ASSERT_TRUE(port->SeilGoods(Line("p250", 1), c.price));
        }
        EXPECT_FLOAT_EQ(Rate("goodsGropp2"), c.to) << (c.buy ? "buy " : "sell ") << c.price << " from " << c.from;
    }
    // 1.49 x 1.13 ends above the bound, as the bound is tested first.
    EXPECT_GT(1.49f * 1.13f, 1.5f);
    // A group the map lost starts from 1.
    port->goodsGroupPriceRateByTrade.erase("goodsGropp2");
    ASSERT_TRUE(port->BuyGoods(Line("p250", 1), 100));
    EXPECT_FLOAT_EQ(Rate("goodsGropp2"), 1.03f);
}

TEST_F(TradesTest, RefusedTradesChangeNothing) {
    // Copies taken before the first attempt; a refusal has to happen before anything is written,
    // or stock or rates would move without a paid trade.
    const SaveMap<int32_t> stock = port->goodsList, black = port->bGoodsList, wanted = port->lgoodList;
    const SaveMap<float> rates = port->goodsGroupPriceRateByTrade;
    auto unchanged = [&](const char* what) {
        EXPECT_EQ(port->goodsList, stock) << what;
        EXPECT_EQ(port->bGoodsList, black) << what;
        EXPECT_EQ(port->lgoodList, wanted) << what;
        EXPECT_EQ(port->goodsGroupPriceRateByTrade, rates) << what;
        EXPECT_TRUE(Fleet().remainStorageNum.empty()) << what;
        EXPECT_EQ(User().money, 500) << what;
    };
    User().money = 500;
    EXPECT_FALSE(port->BuyGoods(Line("p250", 1), 501));
    unchanged("short of money");
    EXPECT_FALSE(port->BuyBGoods(Line("p75", 1), 501));
    unchanged("short of money, black market");
    EXPECT_FALSE(port->BuyGoods(Line("p250", 41), 10));
    unchanged("more than the stock");
    EXPECT_FALSE(port->BuyGoods(Line("p75", 1), 10));
    unchanged("not stocked");
    // A count of -3 would add to the stock if it were subtracted unchecked.
    EXPECT_FALSE(port->BuyGoods(Line("p250", 0), 0));
    EXPECT_FALSE(port->BuyGoods(Line("p250", -3), 0));
    unchanged("no units");
    // A wrapped 32-bit total arrives negative: it must not credit money.
    EXPECT_FALSE(port->BuyGoods(Line("p250", 1), -2147483000));
    EXPECT_FALSE(port->SeilGoods(Line("p250", 1), -5));
    unchanged("a negative total");
    EXPECT_FALSE(port->SeilGoods(Line("p100", 2), 300));
    unchanged("selling what the cargo does not hold");
}

// 200000 would be a 13% step on the open market, so an unchanged rate shows that the step is
// skipped and not just small.
TEST_F(TradesTest, BlackMarketMovesNoRate) {
    const int32_t before = port->bGoodsList["p75"];
    ASSERT_TRUE(port->BuyBGoods(Line("p75", 2), 200000));
    EXPECT_EQ(port->bGoodsList["p75"], before - 2);
    EXPECT_FLOAT_EQ(Rate("goodsGropp3"), 1.0f);
    EXPECT_EQ(Held("p75"), 2);
}

TEST_F(TradesTest, SellingLowersTheWantNeverBelowZero) {
    ASSERT_EQ(port->lgoodList["p100"], 5);
    Fleet().AddGoods(Line("p100", 8));
    Fleet().AddGoods(Line("p75", 3));
    ASSERT_TRUE(port->SeilGoods(Line("p100", 3), 100));
    EXPECT_EQ(port->lgoodList["p100"], 2);
    // Only 2 are still wanted, so selling 5 ends at 0 and not -3; the whole sale still goes
    // through.
    ASSERT_TRUE(port->SeilGoods(Line("p100", 5), 100));
    EXPECT_EQ(port->lgoodList["p100"], 0);
    EXPECT_EQ(Held("p100"), 0);
    // Compares the whole list, so a good that was not wanted must not appear as a new entry with 0
    // either.
    const SaveMap<int32_t> wanted = port->lgoodList;
    ASSERT_TRUE(port->SeilGoods(Line("p75", 3), 100));
    EXPECT_EQ(port->lgoodList, wanted) << "an unwanted good changes no want";
    EXPECT_EQ(User().money, 1000000 + 300);
}

TEST_F(TradesTest, StockFollowsStateAndNobility) {
    port->portState = PortState::Boom;
    EXPECT_EQ(port->GetGoosNum(15), 22);
    port->portState = PortState::Confusion;
    EXPECT_EQ(port->GetGoosNum(15), 12);
    // The rebuild reads the port state, so Confusion has to be set first.
    port->RefreshGoods(true);
    EXPECT_EQ(port->goodsList["p250"], 32);  // 0.8 x 40
    User().rank.nobility = NobilityRank::Earl;
    EXPECT_EQ(port->bGoodsNum(10), 7);
    User().rank.nobility = NobilityRank::Viscount;
    EXPECT_EQ(port->bGoodsNum(10), 6);
}

}  // namespace
