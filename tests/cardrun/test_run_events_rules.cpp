// The numbers of the relic, attribute and heal events: rarity bands, prices, heal amounts, bars,
// and the "secretweapon_13" draw with its bound.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cardrun/attributes/AttributePoint.h"
#include "cardrun/heals/HealPanel.h"
#include "cardrun/weapons/GiveSecretweaponByCoinsUI.h"
#include "cardrun/weapons/GiveSecretweaponUI.h"
#include "cardrun/weapons/SeaCardGiveSecretweaponUI.h"
#include "cardrun/weapons/WeaponForHp.h"
#include "cards/RogueLikeCard.h"
#include "data/player/UserData.h"
#include "engine/core/LogCount.h"
#include "shell/core/Grid.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/util/MathUtil.h"
#include "tests/cards/CardRunFixture.h"

// The street counts a roll of exactly 1000 as SS and of exactly 2000 as S; the trial puts both in
// the next band. The cases sit on each edge and one step to either side, so a swapped < and <=
// shows up in one of the two modes.
TEST(RunEventRules, RarityBandsCountTheEdgeInTheStreetAndOutInTheTrial) {
    struct Case {
        int r;
        const char* street;
        const char* trial;
    };
    for (const Case& c : {Case{0, "SS", "SS"}, Case{999, "SS", "SS"}, Case{1000, "SS", "S"}, Case{1001, "S", "S"},
                          Case{1999, "S", "S"}, Case{2000, "S", "A"}, Case{2001, "A", "A"}, Case{9999, "A", "A"}}) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(SecretweaponGrant::RankOfRoll(c.r, RunMode::Street), c.street);
        EXPECT_EQ(SecretweaponGrant::RankOfRoll(c.r, RunMode::Trial), c.trial);
    }
}

// Halving drops the fraction: 15 becomes 7, not 8, and a price of 0 stays 0. The coin heal goes
// from 5000 to 2500.
TEST(RunEventRules, PricesHalveDownWithTheFirstRelic) {
    EXPECT_EQ(GiveSecretweaponByCoinsUI::PriceFor(15, true), 7);
    EXPECT_EQ(GiveSecretweaponByCoinsUI::PriceFor(15, false), 15);
    EXPECT_EQ(GiveSecretweaponByCoinsUI::PriceFor(0, true), 0);
    EXPECT_EQ(HealPanel::PriceFor(false), 5000);
    EXPECT_EQ(HealPanel::PriceFor(true), 2500);
}

// The share is cut, not rounded: 0.23 * 77 = 17.71 gives 17, and 0.23 * 80 = 18.4 gives 18.
TEST(RunEventRules, HealsAreTheTruncatedFloatShareAndTheirBarsAreNotLimited) {
    for (auto [max, heal] : {std::pair{70, 16}, std::pair{77, 17}, std::pair{80, 18}, std::pair{100, 23}, std::pair{0, 0}})
        EXPECT_EQ(HealPanel::HealAmount(0.23f, max), heal) << max;
    // (60 + 16) * 100 / 70 = 108.57, beyond a full bar of 100. The function leaves it so, and the
    // slider that receives the value does the limiting.
    EXPECT_NEAR(HealPanel::HealBar(60, 16, 70), 108.5714f, 0.001f);
    EXPECT_FLOAT_EQ(HealPanel::HealBar(70, 16, 70), 122.857140f);
    // A damaged run with no maximum reads 0 instead of dividing by it.
    EXPECT_EQ(HealPanel::HealBar(10, 5, 0), 0.0f);
}

TEST(RunEventRules, TradeBarsEndAtTheTruncatedShareLeft) {
    EXPECT_EQ(WeaponForHp::EndBar(70, 17, 70), 75);
    EXPECT_EQ(WeaponForHp::EndBar(70, 15, 70), 78);
    EXPECT_EQ(WeaponForHp::EndBar(17, 17, 70), 0);
    EXPECT_EQ(WeaponForHp::EndBar(40, 17, 0), 0);
}

// The second argument turns the reading round: without it a draw of 1 means power, with it a draw
// of 0 does.
TEST(RunEventRules, EventFourReadsTheDrawTheOtherWayRound) {
    EXPECT_TRUE(AttributePoint::GivesPower(1, false));
    EXPECT_FALSE(AttributePoint::GivesPower(0, false));
    EXPECT_FALSE(AttributePoint::GivesPower(1, true));
    EXPECT_TRUE(AttributePoint::GivesPower(0, true));
}

// The card draw reads its run and port from global state, so this fixture fills those globals
// before a test and empties them afterwards.
class WeaponDrawTest : public CardRunTest {
protected:
    void SetUp() override {
        CardRunTest::SetUp();
        Grid::userData = std::make_shared<UserData>();
        PortSceneInitData::portTypeId = kPort;
    }
    // The panel singleton and the globals go before the base fixture is torn down, so the next
    // test does not inherit this one's run or port.
    void TearDown() override {
        GiveSecretweaponUI::DestroyInstance();
        Grid::userData.reset();
        PortSceneInitData::portTypeId.reset();
        CardRunTest::TearDown();
    }
    // The fixed seed for the current port makes the draw repeatable. The run is hung on the user
    // data, where the street draw finds it.
    std::shared_ptr<RogueLikeCardBag> StreetRun() {
        auto bag = NewRun(false);
        bag->randomSeed[kPort] = 4242;
        Grid::userData->rogueLikeCardBag = bag;
        return bag;
    }
    static inline const std::string kPort = "32229";
};

TEST_F(WeaponDrawTest, FiveDistinctCardsAndARepeatCostsAnotherRoll) {
    StreetRun();
    auto cards = GiveSecretweaponUI::GetInstance()->GetCard(5);
    ASSERT_EQ(cards.size(), 5u);
    std::set<std::string> ids;
    for (auto& c : cards) {
        ids.insert(c->id);
        // Drawn cards come in their basic form, and only from the three ranks that the roll can
        // give.
        EXPECT_FALSE(c->lvup);
        const std::string rare = c->GetConf().rare;
        EXPECT_TRUE(rare == "SS" || rare == "S" || rare == "A") << c->id << " " << rare;
    }
    EXPECT_EQ(ids.size(), 5u);

    // With one card per rank left, every roll after the third repeats a card: the draw gives up at
    // its bound with the three it found, and says so.
    Edit("roguelikecardconf", [](SampleCopy::OJson& t) {
        std::set<std::string> kept;
        for (auto it = t.begin(); it != t.end();) {
            const std::string rare = (*it)["rare"];
            // insert(...).second is true for the first card of a rank and false for later ones, so
            // one card each of SS, S and A stays. Cards of other rarities are kept without
            // entering the set.
            const bool keep = (rare != "SS" && rare != "S" && rare != "A") || kept.insert(rare).second;
            it = keep ? std::next(it) : t.erase(it);
        }
    });
    // A new run with the same seed after the table was cut down, so the second draw does not carry
    // on from the first.
    StreetRun();
    // Taken just before the draw, so the comparison below counts errors from this call and not
    // from earlier ones.
    const uint64_t errors = eng::LogCount::Lines(eng::LogLevel::Error);
    auto few = GiveSecretweaponUI::GetInstance()->GetCard(5);
    EXPECT_EQ(few.size(), 3u);
    EXPECT_GT(eng::LogCount::Lines(eng::LogLevel::Error), errors);
    EXPECT_NE(eng::LogCount::LastLine(eng::LogLevel::Error).find("distinct cards"), std::string::npos);
}

TEST_F(WeaponDrawTest, APortWithoutASeedDrawsNothing) {
    auto bag = StreetRun();
    // The port is still the current one but has no seed in the run; the draw must answer with an
    // empty list and not fail.
    bag->randomSeed.erase(kPort);
    EXPECT_TRUE(GiveSecretweaponUI::GetInstance()->GetCard(5).empty());
}
