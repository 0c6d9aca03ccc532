// The pick's draw: distinct ids, levelled cards first, the levelled budget and its tries, the same
// offer at every opening, and the bounded draw when a rank or the drop row falls short.
#include <set>

#include "cardrun/SeaCardMysticalPersonUI.h"
#include "cardrun/events/SeaCardSwithCardUI.h"
#include "cardrun/events/SwithOneByTwoUI.h"
#include "cards/TryTrainbag.h"
#include "shell/util/MathUtil.h"
#include "tests/cardrun/CardRunLogicFixture.h"

namespace {

using Offer = std::vector<std::shared_ptr<RogueLikeCard>>;

std::vector<std::string> Ids(const Offer& o) {
    std::vector<std::string> out;
    for (const auto& c : o) out.push_back(c->id + (c->lvup ? "+" : ""));
    return out;
}

class CardPickDrawTest : public CardRunLogicTest {
protected:
    // The drop rows of area "2" get this levelled budget.
    void Budget(int n) {
        Edit("roguelikecarddrop", [n](SampleCopy::OJson& t) {
            for (auto& [id, row] : t.items())
                if (row["areadrop"].get<std::string>().find('2') != std::string::npos) row["carddrop_4"] = std::to_string(n);
        });
    }
    static Offer Draw(int n, const std::string& rank = "") { return SwithOneByTwoUI::GetInstance()->GetCardConfList(n, rank); }
    // The fixed-seed generator moved off the port's seed, as another port's draw would.
    static void DrawElsewhere() { MathUtil::GetIntRandomWithRegularSeed(424242, 0, 10); }
};

TEST_F(CardPickDrawTest, TheOfferIsDistinctAndRepeatsAtEveryOpening) {
    Budget(6);
    NewStreetRun();
    for (int n : {2, 6}) {
        SCOPED_TRACE(n);
        DrawElsewhere();
        const Offer first = Draw(n);
        ASSERT_EQ(first.size(), static_cast<size_t>(n));
        std::set<std::string> ids;
        bool plainSeen = false;
        for (const auto& c : first) {
            ids.insert(c->id);
            if (!c->lvup) plainSeen = true;
            else EXPECT_FALSE(plainSeen) << "levelled cards stand first";
        }
        EXPECT_EQ(ids.size(), first.size());
        DrawElsewhere();
        EXPECT_EQ(Ids(Draw(n)), Ids(first));
    }
}

TEST_F(CardPickDrawTest, ABudgetOfZeroOffersPlainCardsOnly) {
    Budget(0);
    auto bag = NewStreetRun();
    DrawElsewhere();
    for (const auto& c : Draw(6)) EXPECT_FALSE(c->lvup) << c->id;
}

// The trial rolls the levelled tries on the map's port while its ranks and ids come from the
// event's port, so the tries are the first draws of that port's own series and the plain order is
// what a budget of 0 offers.
TEST_F(CardPickDrawTest, EachLevelledTryTakesTwoDrawsEvenWhenItFails) {
    Grid::tryTrainbag = std::make_shared<TryTrainbag>();
    ASSERT_TRUE(Grid::tryTrainbag->startTryTrain());
    auto bag = Grid::tryTrainbag->rogueLikeCardBag;
    auto frame = SeaCardMysticalPersonUI::GetInstance();
    frame->rogueLikeCardBag = bag;
    frame->portId = "32229";
    frame->mapconf.emplace();
    frame->mapconf->area = "2";
    std::string other;
    for (const auto& [port, seed] : bag->randomSeed)
        if (port != "32229") other = port;
    ASSERT_FALSE(other.empty());
    PortSceneInitData::portTypeId = other;
    const int s = *bag->SeedOf(other);
    auto draw = [] {
        DrawElsewhere();
        return Ids(SeaCardSwithCardUI::GetInstance()->GetCardConfList(6, ""));
    };
    Budget(0);
    const std::vector<std::string> drawn = draw();
    ASSERT_EQ(drawn.size(), 6u);
    for (int budget : {1, 2, 6}) {
        SCOPED_TRACE(budget);
        Budget(budget);
        const std::vector<std::string> offer = draw();
        DrawElsewhere();
        std::vector<std::string> expected, rest = drawn;
        int left = budget;
        for (int t = 0; t < 6 && left > 0 && !rest.empty(); ++t) {
            const int idx = MathUtil::GetIntRandomWithRegularSeed(s, 0, static_cast<int>(rest.size()) * 10000);
            const int c = MathUtil::GetIntRandomWithRegularSeed(s, 0, 10000);
            if (c > 2999) continue;
            expected.push_back(rest[static_cast<size_t>(idx / 10000)] + "+");
            rest.erase(rest.begin() + idx / 10000);
            --left;
        }
        expected.insert(expected.end(), rest.begin(), rest.end());
        EXPECT_EQ(offer, expected);
    }
}

TEST_F(CardPickDrawTest, FixedRankDrawsTakeNoRankDraws) {
    Budget(0);
    NewStreetRun();
    DrawElsewhere();
    const Offer z = Draw(2, "Z");
    ASSERT_EQ(z.size(), 2u);
    for (const auto& c : z) EXPECT_EQ(c->GetConf().rare, "Z");
    EXPECT_NE(z[0]->id, z[1]->id);
}

TEST_F(CardPickDrawTest, ARankWithTooFewCardsGivesUpInsteadOfHanging) {
    Budget(0);
    NewStreetRun();
    // Three "Z" cards cannot fill six distinct places.
    const Offer z = Draw(6, "Z");
    EXPECT_EQ(z.size(), 3u);
    EXPECT_TRUE(Logged("area \"2\" rank \"Z\" gives no further card for 6 offered; distinct cards found: "));
}

TEST_F(CardPickDrawTest, WithoutADropRowARankDrawGivesNothingAndAFixedRankGoesOnUnlevelled) {
    Edit("roguelikecarddrop", [](SampleCopy::OJson& t) {
        for (auto& [id, row] : t.items()) row["areadrop"] = "15";
    });
    NewStreetRun();
    EXPECT_TRUE(Draw(2).empty());
    EXPECT_TRUE(Logged("no drop row of cdtype 2 for area \"2\""));
    const Offer z = Draw(2, "Z");
    ASSERT_EQ(z.size(), 2u);
    for (const auto& c : z) EXPECT_FALSE(c->lvup);
}

TEST_F(CardPickDrawTest, APortWithoutASeedOffersNothing) {
    NewStreetRun();
    PortSceneInitData::portTypeId = "32221";
    EXPECT_TRUE(Draw(2).empty());
    EXPECT_TRUE(Logged("port \"32221\" has no seed"));
}

}  // namespace
