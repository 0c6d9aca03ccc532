// The market's price formulas on the price fixture (tests/world/assets/prices): sections 9001 to
// 9004, ports 9101 (own nation, makes p250, p75 and p100, wants p100 and p50) and 9102 (no regular
// goods), goods p50, p250, p75 and p100 of groups 1 to 4.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/rows/trade/goodsConf.h"
#include "data/rows/world/PortConf.h"
#include "tests/world/EconomyFixture.h"
#include "world/DataComputeUtil.h"

namespace {

class PricesTest : public PricePortTest {
protected:
    static goodsConf Goods(const std::string& id) {
        auto g = goodsConf::ById(id);
        EXPECT_TRUE(g) << id;
        return g ? *g : goodsConf{};
    }
    int Buy(const std::string& id) { return DataComputeUtil::ToCoins(DataComputeUtil::GetSGoodsPrice(Goods(id), *port)); }
    int Black(const std::string& id) { return DataComputeUtil::ToCoins(DataComputeUtil::GetBGoodsPrice(Goods(id), *port)); }
    int Sell(const std::string& id) { return DataComputeUtil::ToCoins(DataComputeUtil::GetSellPrice(Goods(id), *port)); }
    static void Nobility(int32_t n) { User().rank.nobility = static_cast<NobilityRank>(n); }
};

TEST_F(PricesTest, ProductsAreSinglePrecisionLeftToRight) {
    // 50 x 0.8 x 1.5 x 1.05 is 62.999996 in floats (63 in doubles).
    Nobility(100000);
    EXPECT_FLOAT_EQ(DataComputeUtil::GetSGoodsPrice(Goods("p50"), *port), 62.999996f);
    EXPECT_EQ(Buy("p50"), 62);
    // 250 x 0.8 x 0.9 x 1.15 is 207.0 in floats (206.99... in doubles).
    Nobility(0);
    EXPECT_EQ(Buy("p250"), 207);
    // 75 x 0.8 x 0.9 at no tax: 54 taken in order, 53 with the factors grouped first.
    EXPECT_EQ(Black("p75"), 54);
    User().backpack.SecretTreasure("treasure_3");
    EXPECT_EQ(Buy("p75"), 54);
}

TEST_F(PricesTest, WorkedExamplesOfBuyingAndSelling) {
    EXPECT_EQ(Buy("p100"), 110);   // 80 x 1.2 = 96, x 1.15 = 110.39999
    EXPECT_EQ(Sell("p100"), 39);   // produced here (0.2), sell ratio 1.5, wanted (1.3)
}

TEST_F(PricesTest, TaxFollowsRelationAndNobility) {
    struct Case {
        int32_t nobility;
        float tax;
    };
    for (Case c : {Case{20000, 1.15f}, {59999, 1.15f}, {60000, 1.10f}, {80000, 1.10f}, {99999, 1.10f}, {100000, 1.05f},
                   {124999, 1.05f}, {125000, 1.0f}, {200000, 1.0f}}) {
        Nobility(c.nobility);
        EXPECT_FLOAT_EQ(port->GetRat(), c.tax) << c.nobility;
    }
    // A foreign owner: the contribution decides; an ally pays the nobility's tax.
    Nobility(0);
    port->ChangePortCountry(CountryType::Country_Ice);
    for (auto [contribution, tax] : {std::pair{-1, 1.35f}, {0, 1.2f}, {1, 1.15f}}) {
        User().rank.allContribution[Rank::Key(CountryType::Country_Ice)] = contribution;
        EXPECT_FLOAT_EQ(port->GetRat(), tax) << contribution;
        EXPECT_EQ(port->nationDevote, contribution);
    }
    // The own nation's port is an ally whatever the contribution, and nationDevote stays.
    port->ChangePortCountry(CountryType::Country_PengLai);
    User().rank.allContribution[Rank::Key(CountryType::Country_PengLai)] = -50;
    port->nationDevote = 77;
    EXPECT_EQ(port->GetNationPortState(), PortNationState::ally);
    EXPECT_EQ(port->nationDevote, 77);
}

TEST_F(PricesTest, LicenceWaivesTheTaxOfTheRegularMarketOnly) {
    port->ChangePortCountry(CountryType::Country_Ice);
    User().rank.allContribution[Rank::Key(CountryType::Country_Ice)] = -10;
    const int buy = Buy("p100"), black = Black("p100"), sell = Sell("p100");
    EXPECT_EQ(buy, 129);  // 96 x 1.35
    User().backpack.SecretTreasure("treasure_3");
    EXPECT_EQ(Buy("p100"), 96);
    EXPECT_EQ(Black("p100"), black);
    EXPECT_EQ(Sell("p100"), sell);
}

TEST_F(PricesTest, QuarterEffectMovesOnlyItsGroupBothWays) {
    const int buy250 = Buy("p250"), sell250 = Sell("p250"), buy100 = Buy("p100");
    User().quarterlyReports.effId = "1002";  // group 2, effect -0.10
    float expected = 250.0f;
    for (float f : {0.8f, 0.9f, 1.15f, 0.9f}) expected = expected * f;
    EXPECT_FLOAT_EQ(DataComputeUtil::GetSGoodsPrice(Goods("p250"), *port), expected);
    EXPECT_LT(Buy("p250"), buy250);
    EXPECT_LT(Sell("p250"), sell250);
    EXPECT_EQ(Buy("p100"), buy100);
}

TEST_F(PricesTest, StateAndProduceFactors) {
    port->portState = PortState::Boom;
    EXPECT_EQ(Buy("p100"), 165);   // 110.39999 x 1.5
    EXPECT_EQ(Sell("p100"), 58);   // 39 x 1.5
    EXPECT_EQ(Black("p100"), 96);  // no state on the black market
    port->portState = PortState::Peace;
    // Sold out still counts as producing; no regular goods at all pays in full.
    for (auto& [id, n] : port->goodsList) n = 0;
    EXPECT_EQ(Sell("p100"), 39);
    auto bare = Meet("9004", "9102");
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->goodsList.empty());
    EXPECT_EQ(DataComputeUtil::ToCoins(DataComputeUtil::GetSellPrice(Goods("p100"), *bare)), 150);
}

TEST_F(PricesTest, TheSectionThePlayerIsInSetsTheRatio) {
    EXPECT_EQ(Buy("p50"), 69);  // 40 x 1.5 x 1.15
    Grid::map = std::make_shared<Map>();
    Grid::map->mapNum = "9002";
    Grid::map->mapConf = *MapConf::ById("9002");
    EXPECT_EQ(Buy("p50"), 92);  // 40 x 2.0 x 1.15, though the port lies in 9001
}

TEST_F(PricesTest, SellingReadsTheGoodsRowAgain) {
    goodsConf stale = Goods("p100");
    stale.goodprice = 1000;
    stale.goodtype = "1";
    EXPECT_EQ(DataComputeUtil::ToCoins(DataComputeUtil::GetSellPrice(stale, *port)), 39);
}

TEST_F(PricesTest, UnreadableFactorsAndBadProductsPriceZero) {
    goodsConf odd = Goods("p100");
    odd.goodtype = "17";  // no ratio, no rate
    EXPECT_EQ(DataComputeUtil::GetSGoodsPrice(odd, *port), 0.0f);
    EXPECT_EQ(DataComputeUtil::GetBGoodsPrice(odd, *port), 0.0f);
    goodsConf gone = Goods("p100");
    gone.id = "nothing";
    EXPECT_EQ(DataComputeUtil::GetSellPrice(gone, *port), 0.0f);
    User().quarterlyReports.effId = "9999";  // no such quarter row
    EXPECT_EQ(DataComputeUtil::GetSGoodsPrice(Goods("p100"), *port), 0.0f);
    User().quarterlyReports.effId.reset();
    port->goodsGroupPriceRateByTrade["goodsGropp4"] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(DataComputeUtil::GetSGoodsPrice(Goods("p100"), *port), 0.0f);
    port->goodsGroupPriceRateByTrade["goodsGropp4"] = -1.0f;
    EXPECT_EQ(DataComputeUtil::GetSellPrice(Goods("p100"), *port), 0.0f);
    goodsConf free = Goods("p100");
    free.goodprice = 0;
    port->goodsGroupPriceRateByTrade["goodsGropp4"] = 1.0f;
    EXPECT_EQ(DataComputeUtil::GetSGoodsPrice(free, *port), 0.0f);
}

TEST_F(PricesTest, TeleportFeeByStepsBetweenSections) {
    PortConf to;
    for (auto [area, fee] : {std::pair{"9003", 12384}, {"9002", 12384}, {"9001", 12384}, {"9004", 61920}}) {
        to.area = area;
        EXPECT_EQ(DataComputeUtil::GetTransmitGold(to), fee) << area;
    }
    to.area = "nowhere";
    EXPECT_EQ(DataComputeUtil::GetTransmitGold(to), 0);
}

TEST_F(PricesTest, CargoCountAddsEveryStack) {
    EXPECT_EQ(DataComputeUtil::GetTotalGoodss(), 0);
    GoodStuct a, b;
    a.id = "p50", a.num = 7;
    b.id = "p75", b.num = 5;
    Fleet().AddGoods(a);
    Fleet().AddGoods(b);
    Fleet().AddGoods(a);
    EXPECT_EQ(DataComputeUtil::GetTotalGoodss(), 19);
}

}  // namespace
