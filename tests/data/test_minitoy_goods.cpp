// The dog's hints: which item counts as got, one sample row of each kind.
#include <gtest/gtest.h>

#include "data/player/UserData.h"
#include "data/rows/items/MinitoyConf.h"
#include "tests/data/FleetFixture.h"

class MinitoyGoodsTest : public FleetTest {
protected:
    void SetUp() override {
        FleetTest::SetUp();
        UseSampleWorld();
        Grid::userData = std::make_shared<UserData>();
        Grid::userData->backpack.InitTreasure();
    }
    static bool Got(const std::string& row) {
        auto conf = MinitoyConf::ById(row);
        EXPECT_TRUE(conf) << row;
        return conf && conf->IsGetGoods();
    }
};

TEST_F(MinitoyGoodsTest, EachKindOfItemAsksItsOwnBag) {
    UserData& user = *Grid::userData;
    EXPECT_FALSE(Got("toy_1"));  // "null"

    // Debris "6901" feeds a treasure: got once that treasure is owned, not before.
    EXPECT_FALSE(Got("toy_2"));
    user.backpack.SecretTreasure(Backpack::ConvertId("6901"));
    EXPECT_TRUE(Got("toy_2"));

    EXPECT_FALSE(Got("toy_3"));  // sailor 6001 not hired yet
    user.AddSailor("6001");
    EXPECT_TRUE(Got("toy_3"));

    EXPECT_TRUE(Got("toy_4"));  // a gem counts as got while it is not held
    user.backpack.AddTreasure("gem_1");
    EXPECT_FALSE(Got("toy_4"));

    EXPECT_TRUE(Got("toy_5"));  // a discovery not found yet
    user.AddDiscovry("disc_1");
    EXPECT_TRUE(user.JudgeFoundDiscovry("disc_1"));
    EXPECT_FALSE(Got("toy_5"));
    user.ClearDiscovery();
    EXPECT_FALSE(user.JudgeFoundDiscovry("disc_1"));
}
