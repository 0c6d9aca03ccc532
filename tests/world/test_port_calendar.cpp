// The calendar's monthly stock refill and half-yearly rate reset on a port met in section 1001.
#include <gtest/gtest.h>

#include "data/rows/items/FishConf.h"
#include "tests/world/EconomyFixture.h"

namespace {

// Checks what the turn of a month does to a port's stock and price rates, and how long a port
// keeps a randomly picked number. SetUp meets the port and confirms its starting stock, and
// TradeDown then lowers the stock and raises one rate. The date tests end a single day across a
// month's boundary and read the same port object again.
class PortCalendarTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        port = Meet("1001", "32221");
        ASSERT_TRUE(port);
        ASSERT_EQ(port->goodsList["5001"], 80);
        ASSERT_EQ(port->bGoodsList["5003"], 60);
    }
    // The player bought most of it, and the rate went up.
    void TradeDown() {
        port->goodsList["5001"] = 3;
        port->bGoodsList["5003"] = 1;
        port->lgoodList["5001"] = 0;
        port->goodsGroupPriceRateByTrade["goodsGropp1"] = 1.4f;
    }
    std::shared_ptr<PortInfo> port;
};

TEST_F(PortCalendarTest, AprilRefillsOnlyTheRegularStock) {
    TradeDown();
    SetDate(256, 3, 31);
    EndDays(1);
    ReadChats();
    ASSERT_EQ(Date(), "256-4-1");
    EXPECT_EQ(port->goodsList["5001"], 80);
    EXPECT_EQ(port->lgoodList["5001"], 4);
    EXPECT_EQ(port->bGoodsList["5003"], 1);
    EXPECT_FLOAT_EQ(port->goodsGroupPriceRateByTrade["goodsGropp1"], 1.4f);
}

TEST_F(PortCalendarTest, JulyRefillsBothAndResetsTheRates) {
    TradeDown();
    // Under Boom the refill of 5001 comes to 120, one and a half times April's 80, while 5003
    // returns to its plain 60.
    port->portState = PortState::Boom;
    SetDate(256, 6, 30);
    EndDays(1);
    ReadChats();
    ASSERT_EQ(Date(), "256-7-1");
    EXPECT_EQ(port->goodsList["5001"], 120);
    EXPECT_EQ(port->bGoodsList["5003"], 60);
    // This loop would pass on an empty map, so the size check after it makes sure there were rates
    // to compare.
    for (const auto& [group, rate] : port->goodsGroupPriceRateByTrade) EXPECT_FLOAT_EQ(rate, 1.0f) << group;
    EXPECT_EQ(port->goodsGroupPriceRateByTrade.size(), 16u);
}

TEST_F(PortCalendarTest, UncleCountHoldsUntilTheHalfYearAndTheTaskIsTheFirstForThePort) {
    FishConf fish;
    fish.id = "fish_x";
    fish.num = "3,5,8";
    const int32_t first = port->SetAndGetUncleFishNum(fish);
    EXPECT_TRUE(first == 3 || first == 5 || first == 8) << first;
    // Any of the three numbers may come first, but the port must then repeat it until
    // RefreshNPCState sets UncleFishNum to -1.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(port->SetAndGetUncleFishNum(fish), first);
    port->RefreshNPCState();
    EXPECT_EQ(port->UncleFishNum, -1);
    auto task = port->GetMarketTask();
    ASSERT_TRUE(task);
    EXPECT_EQ(task->id, "markettask_1");
    EXPECT_FALSE(Meet("1002", "32224")->GetMarketTask());
    EXPECT_EQ(port->GetRepay().front(), "6001_10");
}

}  // namespace
