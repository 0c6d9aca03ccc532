// Duel cards, their effects and the NPC decks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rows/cards/Card.h"
#include "data/rows/cards/Npcdeck.h"
#include "data/save/SaveJson.h"
#include "engine/core/Log.h"
#include "tests/data/Rows2Fixture.h"

namespace {

using L = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Keeps the stored order, so comparing the result with a list checks the sorting as well as the
// members.
L EffectIds(const Card& c) {
    L out;
    for (const auto& e : c.effect) out.push_back(e.id);
    return out;
}

}  // namespace

// Effects are sorted by falling speed, and equal speeds keep the order of the card's row. For c1
// the row's speeds 1, 3, 2 become 3, 2, 1, which gives f3, f2, f1.
TEST_F(Rows2Test, CardEffectsRunFastestFirstAndTiesKeepTheirOrder) {
    struct Case {
        const char* card;
        L effects;
    };
    const std::vector<Case> cases = {
        {"c1", {"f3", "f2", "f1"}},  // speeds 1, 3, 2
        {"c2", {"f3", "t1", "t2"}},  // speeds 2, 3, 2: the two 2s stay in row order
        {"c3", {}},
        // Twenty effects of speeds 0, 1, 2, 0, 1, 2, ...: long enough that an unstable sort would
        // reorder equal speeds.
        {"c5", {"e02", "e05", "e08", "e11", "e14", "e17", "e01", "e04", "e07", "e10", "e13", "e16", "e19",
                "e00", "e03", "e06", "e09", "e12", "e15", "e18"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        auto card = Card::ById(c.card);
        ASSERT_TRUE(card);
        EXPECT_EQ(EffectIds(*card), c.effects);
    }
    auto c1 = Card::ById("c1");
    // After sorting, the last effect is the slowest one, f1, not the last one in the row.
    EXPECT_EQ(c1->effect.back().para, 2.5f);

    eng::LogCapture cap;
    // One unknown effect refuses the whole card; it does not come back with the effects that could
    // be found.
    EXPECT_FALSE(Card::ById("c4"));
    EXPECT_TRUE(cap.Contains("table \"card\" row \"c4\" column \"effect\": names \"nope\", which table \"cardeffect\" lacks"))
        << cap.text();
}

TEST_F(Rows2Test, SavedCardHoldsItsIdUntilRefilled) {
    auto card = Card::ById("c1");
    ASSERT_TRUE(card);
    std::string text = SaveJson::ToText(*card);
    EXPECT_EQ(text, R"({"id":"c1"})");

    std::string error;
    auto back = SaveJson::FromText<Card>(text, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->id, "c1");
    // A card read from a save has no name or effects until InitCard looks up its row again, so
    // code that loads cards must call it before using them.
    EXPECT_TRUE(back->effect.empty());
    EXPECT_TRUE(back->name.empty());
    ASSERT_TRUE(back->InitCard());
    EXPECT_EQ(back->name, card->name);
    EXPECT_EQ(EffectIds(*back), EffectIds(*card));
}

TEST_F(Rows2Test, DecksAndTheirGifts) {
    auto deck = Npcdeck::ById("d1");
    ASSERT_TRUE(deck);
    ASSERT_EQ(deck->cards.size(), 3u);
    EXPECT_EQ(deck->cards[1].id, "c2");
    EXPECT_EQ(EffectIds(deck->cards[0]), (L{"f3", "f2", "f1"}));
    EXPECT_EQ(deck->name, "8000") << "the placeholder survives the text lookup";

    eng::LogCapture cap;
    EXPECT_FALSE(Npcdeck::ById("d2")) << "one bad card: no deck";
    EXPECT_TRUE(cap.Contains("table \"npcdeck\" row \"d2\" column \"card\": names \"c9\", which table \"card\" lacks")) << cap.text();

    // A gift is a list of key,value entries split at semicolons, and "0" means no gift. Code 5 is
    // stored under the key "card", and there a later entry replaces an earlier one: "5,c1;5,c2"
    // gives c2. Any other repeated key is an error. An error empties the whole result, so
    // "6093,100;5" does not even keep its good first entry.
    struct Case {
        const char* gift;
        Pairs map;
        bool error;
    };
    const std::vector<Case> cases = {
        {"0", {}, false},
        {"5,c1;5,c2", {{"card", "c2"}}, false},
        {"6093,100;5,c1;6701,3", {{"6093", "100"}, {"card", "c1"}, {"6701", "3"}}, false},
        {"6093", {}, true},
        {"6093,100;5", {}, true},
        {"6093,1;6093,2", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gift);
        // Without this, the line logged by one bad gift would still be there when the next case
        // checks the log.
        cap.Clear();
        auto gift = deck->GetGift(c.gift);
        // Both sides are compared as vectors, so the entries must also come in the order of the
        // cell.
        EXPECT_EQ(Pairs(gift.begin(), gift.end()), c.map);
        EXPECT_EQ(cap.Contains("table \"npcdeck\" row \"d1\" column \"gift\""), c.error) << cap.text();
    }
    // Without an argument the deck's own gift cell is read.
    auto own = deck->GetGift();
    EXPECT_EQ(Pairs(own.begin(), own.end()), (Pairs{{"6093", "100"}, {"card", "c3"}}));
}
