// A card run: how a new run is laid out, the bag's operations, and the seeded offers at a port.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "data/rows/cards/RoguelikecarddropConf.h"
#include "data/rows/cards/RoguelikecardeventConf.h"
#include "engine/core/Log.h"
#include "shell/util/MathUtil.h"
#include "tests/cards/CardRunFixture.h"

namespace {
using L = std::vector<std::string>;

// The street view's restart of the port's sequence.
void AtPort(const RogueLikeCardBag& bag, const std::string& port) {
    // The seed is dereferenced unchecked, so the port must be one that the run has seeded. Draws
    // move the sequence on, so a test that compares two series calls this before both of them.
    MathUtil::InitSeedFixation(*bag.SeedOf(port));
    MathUtil::ChangeSeed();
}

// The "+" makes a comparison of two lists catch a change of level as well as a change of card or
// order.
L Ids(const std::vector<RogueLikeCardConf>& rows) {
    L out;
    for (const auto& r : rows) out.push_back(r.id + (r.IsLevelled() ? "+" : ""));
    return out;
}

}  // namespace

TEST_F(CardRunTest, ANewRunIsLaidOutByTheTables) {
    for (int round = 0; round < 5; ++round) {  // placement is clock-drawn: a few layouts
        auto bag = NewRun();
        EXPECT_EQ(bag->hp, 70);
        EXPECT_EQ(bag->curhp, 70);
        EXPECT_EQ(bag->agile + bag->power, 0);
        EXPECT_TRUE(bag->SecretWeaponList.empty());
        L deck;
        for (const auto& c : bag->cardBag) deck.push_back(c->id);
        // Vector equality also compares order and repeats, so the deck has to follow the list of
        // starting cards position by position.
        EXPECT_EQ(deck, RogueLikeCardBag::InitialCards());
        EXPECT_EQ(deck.size(), 10u);
        EXPECT_EQ(*bag->eventDic.get("32229"), "enemy_1");

        // Each enemy once, in its own area; events only 1 to 12; "event_11" at most once a pool area.
        auto battles = JsonDataManager::getData("roguelikecardbattleconf");
        // enemies counts by enemy id over the whole map, elevens counts "event_11" by area.
        std::map<std::string, int> enemies, elevens;
        for (const auto& [port, what] : bag->eventDic) {
            EXPECT_TRUE(bag->randomSeed.contains(port)) << port;
            if (RogueLikeCardBag::GetTypeByEvent(what) == SticalType::battle) {
                ++enemies[what];
                EXPECT_EQ(RogueLikeCardBag::AreaOfPort(port), (*battles)[what]["area"].get<std::string>()) << what;
            } else {
                // substr(6) cuts off "event_", so "event_12" reads as 12. An id with no number
                // after the prefix would make stoi throw and fail the test.
                EXPECT_LE(std::stoi(what.substr(6)), 12) << what;
                if (what == "event_11") ++elevens[RogueLikeCardBag::AreaOfPort(port)];
            }
        }
        // The size shows that no battle row was left out, and the loop below shows that none was
        // placed twice. Either check alone would miss the other mistake.
        EXPECT_EQ(enemies.size(), battles->size());
        for (const auto& [id, n] : enemies) EXPECT_EQ(n, 1) << id;
        // The index operator adds a 0 for an area that has no entry, so a missing "event_11" fails
        // here but passes the check on area "16".
        EXPECT_EQ(elevens["15"], 1);  // fixed there
        EXPECT_LE(elevens["16"], 1);  // the pool never gives an area a second one
        // The three fixed events of the first area.
        for (const char* fixed : {"event_5", "event_10"}) {
            int n = 0;
            // A match adds 1 to n. The unchecked dereference also requires that every port of area
            // "15" holds an event. The third fixed event, "event_11", was already counted through
            // elevens.
            for (const std::string& port : bag->GetPortByArea("15")) n += *bag->eventDic.get(port) == fixed;
            EXPECT_EQ(n, 1) << fixed;
        }
        // Every run port is seeded; enemies come first in the placement order.
        EXPECT_EQ(bag->randomSeed.size(), 22u);
        EXPECT_EQ(bag->eventDic.begin()->first, "32229");
    }
}

TEST_F(CardRunTest, TestModeHoldsTheFirstEightRelicsAndNeverMarksPorts) {
    // The flag has to be set before the run is created, because the relics are handed out while it
    // is being laid out.
    Global::isTest = true;
    auto bag = NewRun();
    ASSERT_EQ(bag->SecretWeaponList.size(), 8u);
    EXPECT_EQ(bag->SecretWeaponList.front()->id, "secretweapon_1");
    EXPECT_EQ(bag->SecretWeaponList.back()->id, "secretweapon_8");
    // Outside test mode this call would be the one that records a port as used up; here the list
    // has to stay empty.
    bag->PortRemoveEvent("32229");
    EXPECT_TRUE(bag->RemoveEventPortList.empty());
}

TEST_F(CardRunTest, CountersCapsAndCards) {
    RogueLikeCardBag bag;
    bag.hp = 70;
    bag.curhp = 30;
    bag.agile = 6;
    // 6 + 5 would be 11, and the cap brings it to 8. The call returns the value after capping.
    EXPECT_EQ(bag.AddAgile(5), 8);
    EXPECT_EQ(bag.AddPower(-3), -3);  // no floor
    // 30 - 100 would be -70; current HP stops at 0, unlike power, which may go negative.
    EXPECT_EQ(bag.deductHp(100), 0);
    bag.curhp = 60;
    // 60 + 50 would be 110, so healing stops at the maximum, hp = 70.
    EXPECT_EQ(bag.AddHp(50), 70);
    // The ids run from secretweapon_11 to secretweapon_19. That is nine relics for eight places,
    // so the last one is turned away and the earlier ones stay.
    for (int i = 1; i <= 9; ++i) bag.AddSecretWeapon("secretweapon_" + std::to_string(i + 10));
    EXPECT_EQ(bag.SecretWeaponList.size(), 8u);
    EXPECT_FALSE(bag.CheckSecretWeapon("secretweapon_19"));
    EXPECT_EQ(bag.GetWeaponById("secretweapon_15")->num, 1);

    ASSERT_TRUE(bag.GetNewCard("monster_011", false));
    ASSERT_TRUE(bag.GetNewCard("monster_011", false));
    auto second = bag.cardBag[1];
    // Both cards have the same id, so removal has to go by the card object itself. Removing by id
    // could take the first copy and leave the wrong one in the bag.
    EXPECT_TRUE(bag.RemoveCard(second));
    ASSERT_EQ(bag.cardBag.size(), 1u);
    EXPECT_NE(bag.cardBag[0], second);
    // The card is already gone, so a second removal reports false and leaves the other copy alone.
    EXPECT_FALSE(bag.RemoveCard(second));

    // The level is taken from the row passed in: the base and the levelled row share an id, and
    // only the row tells them apart.
    RogueLikeCard fromLevelled(*RogueLikeCardConf::ById("monster_011", true));
    EXPECT_TRUE(fromLevelled.lvup);
    EXPECT_EQ(fromLevelled.GetConf().name.back(), '+');
    EXPECT_FALSE(RogueLikeCard(*RogueLikeCardConf::ById("monster_011", false)).lvup);
    EXPECT_FALSE(RogueLikeCard("curse_001", false).IsCardLevelUp());

    // A known prefix is not enough: "event_3" is an event, but "event_" without a number is other,
    // and so is a numbered name with an unknown prefix.
    const std::vector<std::pair<const char*, SticalType>> kinds = {
        {"event_", SticalType::other},     {"event_3", SticalType::randEvent}, {"enemy_60", SticalType::battle},
        {"enemy_", SticalType::other},     {"port_12", SticalType::other},     {"", SticalType::other}};
    for (const auto& [name, kind] : kinds) EXPECT_EQ(RogueLikeCardBag::GetTypeByEvent(name), kind) << name;
}

TEST_F(CardRunTest, APortOffersTheSameEachVisit) {
    auto bag = NewRun();
    const std::vector<std::string> none;
    // The four draws share one sequence, so their order is part of the result: swapping two would
    // change what the later ones give. The last line needs a card that can still be levelled,
    // which a new run's deck has.
    auto offers = [&](const std::string& port) {
        AtPort(*bag, port);
        L out;
        out.push_back(bag->GetCardByRank("B", none, port));
        out.push_back(std::to_string(bag->GetRankAddPoint(port)));
        out.push_back(bag->GetWeapon("15", none, port, RogueLikeCardBattleType::Street));
        out.push_back(bag->GetLevelCard(port)->id);
        return out;
    };
    const L first = offers("40001");
    // Draws at another port must leave nothing behind that changes what the first port offers on
    // return.
    offers("40002");  // another seed between
    EXPECT_EQ(offers("40001"), first);
    // No restart happens in this loop, so the draws go on along the sequence instead of repeating
    // the first offer.
    for (int i = 0; i < 50; ++i) {
        const std::string c = bag->GetCardByRank("C", none, "40001");
        // Some starting cards have rank "C" themselves, so this rank shows that they are skipped.
        EXPECT_EQ(std::count(RogueLikeCardBag::InitialCards().begin(), RogueLikeCardBag::InitialCards().end(), c), 0) << c;
        const int p = bag->GetRankAddPoint("40001");
        EXPECT_TRUE(p == 0 || p == 1);
        // The trial never offers the first three relics.
        const std::string w = bag->GetWeapon("15", none, "40001", RogueLikeCardBattleType::RoadTrial);
        EXPECT_TRUE(w != "secretweapon_1" && w != "secretweapon_2" && w != "secretweapon_3") << w;
    }
}

TEST_F(CardRunTest, NoLevelCardMeansNoDraw) {
    auto bag = NewRun();
    // With the whole deck levelled, GetLevelCard has no candidate left.
    for (auto& c : bag->cardBag) c->LevelUpCard();
    AtPort(*bag, "40001");
    // This is the first number after a restart, kept as the mark to compare with.
    const int next = MathUtil::GetIntRandomWithRegularSeed(*bag->SeedOf("40001"), 0, 1 << 30);
    AtPort(*bag, "40001");
    EXPECT_FALSE(bag->GetLevelCard("40001"));
    // Had GetLevelCard used up a draw, this would be the second number of the sequence. The wide
    // range makes a match by chance very unlikely.
    EXPECT_EQ(MathUtil::GetIntRandomWithRegularSeed(*bag->SeedOf("40001"), 0, 1 << 30), next);
}

TEST_F(CardRunTest, TheRewardDraw) {
    auto bag = NewRun();
    const std::vector<std::string> none;
    const auto boss = Roguelikecardbattleconf::ById("enemy_4", false);
    const auto middle = Roguelikecardbattleconf::ById("enemy_3", false);
    const auto plain = Roguelikecardbattleconf::ById("enemy_1", false);
    EXPECT_EQ(boss->DropType(), 1);
    EXPECT_EQ(middle->DropType(), 2);
    EXPECT_EQ(plain->DropType(), 0);

    std::set<std::string> bossRanks, middleRanks;
    for (int i = 0; i < 40; ++i) {
        const std::string port = i % 2 ? "40001" : "40003";
        AtPort(*bag, port);
        auto rows = boss->GetDropCard(3, *bag, none, port, port, "15");
        ASSERT_EQ(rows.size(), 3u);
        // At most carddrop_4 (2) levelled, and those first.
        int levelled = 0;
        // Set at the first base row. An order of levelled, base, levelled would therefore fail at
        // the third row.
        bool baseSeen = false;
        for (const auto& r : rows) {
            bossRanks.insert(r.rare);
            if (r.IsLevelled()) {
                EXPECT_FALSE(baseSeen);
                ++levelled;
            } else {
                baseSeen = true;
            }
        }
        EXPECT_LE(levelled, 2);
        // Ids are compared without the level, so the same card offered once as base and once as
        // levelled counts as a repeat.
        std::set<std::string> distinct;
        for (const auto& r : rows) distinct.insert(r.id);
        EXPECT_EQ(distinct.size(), 3u);
        // There is no restart before this call, so it goes on from where the boss reward left the
        // port's sequence.
        for (const auto& r : middle->GetDropCard(2, *bag, none, port, port, "15")) middleRanks.insert(r.rare);
    }
    EXPECT_TRUE(std::includes(std::set<std::string>{"A", "S", "SS"}.begin(), std::set<std::string>{"A", "S", "SS"}.end(),
                              bossRanks.begin(), bossRanks.end()));
    EXPECT_TRUE(std::includes(std::set<std::string>{"B", "A", "S"}.begin(), std::set<std::string>{"B", "A", "S"}.end(),
                              middleRanks.begin(), middleRanks.end()));

    AtPort(*bag, "40001");
    // Ids are kept with their level mark, so the repeat below has to match in card, level and
    // order.
    const L once = Ids(middle->GetDropCard(2, *bag, none, "40001", std::string("40001"), "15"));
    AtPort(*bag, "40001");
    EXPECT_EQ(Ids(middle->GetDropCard(2, *bag, none, "40001", std::string("40001"), "15")), once);
}

TEST_F(CardRunTest, NoLevelledDrawsDrawNothing) {
    Edit("roguelikecarddrop", [](SampleCopy::OJson& t) { t["carddrop_3"]["carddrop_4"] = "0"; });  // type-2 enemies, area 15
    auto bag = NewRun();
    const auto middle = Roguelikecardbattleconf::ById("enemy_3", false);
    const int seed = *bag->SeedOf("40001");
    AtPort(*bag, "40001");
    auto rows = middle->GetDropCard(2, *bag, {}, "40001", std::string("40001"), "15");
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& r : rows) EXPECT_FALSE(r.IsLevelled());
    // The next draw of the port's sequence is the one after the ranks and the cards: redo them by hand.
    AtPort(*bag, "40001");
    auto drop = RoguelikecarddropConf::GetEnemyDrop(2, "15");
    // Both ranks are drawn before any card, and r1 is drawn before r2 because declarators in one
    // statement are evaluated from left to right.
    const std::string r1 = *drop->GetRandomRank("40001", *bag), r2 = *drop->GetRandomRank("40001", *bag);
    L chosen;
    // A repeated card is drawn again, and the rejected pick still uses up the sequence. The loop
    // has to retry in the same way as the reward, or the two positions would drift apart.
    for (const std::string& r : {r1, r2}) {
        std::string pick;
        do pick = bag->GetCardByRank(r, {}, "40001");
        while (std::count(chosen.begin(), chosen.end(), pick));
        chosen.push_back(pick);
    }
    const int expected = MathUtil::GetIntRandomWithRegularSeed(seed, 0, 1 << 30);
    AtPort(*bag, "40001");
    // The rows are not needed here; the call only moves the sequence on.
    middle->GetDropCard(2, *bag, {}, "40001", std::string("40001"), "15");
    // A different number would mean that the reward spent a draw on levelled cards although their
    // count is 0.
    EXPECT_EQ(MathUtil::GetIntRandomWithRegularSeed(seed, 0, 1 << 30), expected);
}

TEST_F(CardRunTest, DrawsThatCouldNeverEndStopWithAnError) {
    auto bag = NewRun();
    eng::LogCapture log;
    // Only starting cards have rank C once the other C cards are gone.
    Edit("roguelikecardconf", [](SampleCopy::OJson& t) {
        // The bag already exists when the table is edited, so the draw reads the current rows and
        // not a copy taken at the start of the run.
        for (const char* id : {"monster_011", "monster_012", "monster_013", "magic_001"}) t[id]["rare"] = "B";
    });
    EXPECT_EQ(bag->GetCardByRank("C", {}, "40001"), "");
    EXPECT_TRUE(log.Contains("rank \"C\" has no card but the starting cards to offer at port \"40001\"")) << log.text();
    // A reward that needs more distinct cards of a rank than there are stops with what it found.
    Edit("roguelikecarddrop", [](SampleCopy::OJson& t) {
        t["carddrop_3"]["carddrop_1"] = "SS";
        // The first band gets the whole probability, so each rank drawn for this reward is "SS".
        t["carddrop_3"]["cdp1"] = "1.0";
        t["carddrop_3"]["cdp2"] = "0";
        t["carddrop_3"]["cdp3"] = "0";
    });
    Edit("roguelikecardconf", [](SampleCopy::OJson& t) {
        for (const char* id : {"monster_031", "monster_032", "monster_033", "magic_008"}) t[id]["rare"] = "S";
    });
    const auto middle = Roguelikecardbattleconf::ById("enemy_3", false);
    auto rows = middle->GetDropCard(3, *bag, {}, "40001", std::string("40001"), "15");
    // Three cards were asked for. The first place takes the one card available, the second finds
    // nothing new, and the draw ends instead of retrying forever.
    ASSERT_EQ(rows.size(), 1u);  // monster_030; monster_034 and magic_009 are locked
    EXPECT_EQ(rows[0].id, "monster_030");
    EXPECT_TRUE(log.Contains("rank \"SS\" has no further card to offer at port \"40001\"")) << log.text();
    // A port the run has no seed for, and a place without a band row: nothing.
    EXPECT_TRUE(middle->GetDropCard(2, *bag, {}, "", std::nullopt, "15").empty());
    EXPECT_TRUE(middle->GetDropCard(2, *bag, {}, "32221", std::nullopt, "15").empty());
    // Port "40001" does have a seed, so here it is the area "99" that leaves the reward empty.
    EXPECT_TRUE(middle->GetDropCard(2, *bag, {}, "40001", std::nullopt, "99").empty());
    EXPECT_TRUE(log.Contains("port \"32221\" has no seed")) << log.text();
    // No relic to offer: "" and no draw.
    EXPECT_EQ(bag->GetWeapon("99", {}, "40001", RogueLikeCardBattleType::Street), "");
}

TEST_F(CardRunTest, ARowThatFindsNoPortIsLeftOutAndTheRunGoesOn) {
    // Area 16 loses all but two of its ten ports: four enemies and a fixed event want it.
    Edit("port", [](SampleCopy::OJson& t) {
        // Ports 40103 to 40110 lose their flag. Five rows then compete for two ports, so at least
        // three of them find no place.
        for (int i = 103; i <= 110; ++i) t["40" + std::to_string(i)]["newcardNPC"] = "0";
    });
    eng::LogCapture log;
    // The run is created after the edit, since its ports are chosen while it is laid out.
    auto bag = NewRun();
    EXPECT_EQ(bag->GetPortByArea("16").size(), 2u);
    EXPECT_TRUE(log.Contains("finds no free port in area \"16\"")) << log.text();
}

TEST_F(CardRunTest, ABrokenTableStoresNoRun) {
    Edit("roguelikecardbattleconf", [](SampleCopy::OJson& t) { t["enemy_5"]["hp"] = "many"; });
    RogueLikeCardBag bag;
    // The value 12 is a marker: a failed Init must leave it as it was, so the tables have to be
    // read through before a field of the bag is changed.
    bag.hp = 12;
    eng::LogCapture log;
    EXPECT_FALSE(bag.Init(false));
    EXPECT_EQ(bag.hp, 12);
    EXPECT_TRUE(bag.eventDic.empty());
    EXPECT_TRUE(log.Contains("row \"enemy_5\" column \"hp\"")) << log.text();
}
