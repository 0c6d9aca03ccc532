// The player's bags: ships (16 through the checked adds), sailors and their rooms, the equipment
// store and the duel cards (a deck of 10 and the collection).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "shell/dialogs/PopBox.h"
#include "shell/ui/UIManager.h"
#include "tests/data/FleetFixture.h"

namespace {

// Bag tests over the shipped sample world, with toasts counted.
class BagsTest : public FleetTest {
protected:
    // Each test gets its own UserData, so bag sizes count from empty, and UIManager is set up
    // before a toast can be raised.
    void SetUp() override {
        FleetTest::SetUp();
        UseSampleWorld();
        Grid::userData = std::make_shared<UserData>();
        UIManager::Init();
    }
    void TearDown() override {
        // The toast box is one shared instance. It is destroyed after each test, since a count
        // carried over would upset the exact toast counts of the next one.
        PopBox::DestroyInstance();
        FleetTest::TearDown();
    }
    static int Toasts() { return PopBox::GetInstance()->count; }

    static std::vector<std::string> Ids(const std::vector<Card>& cards) {
        std::vector<std::string> ids;
        for (const Card& c : cards) ids.push_back(c.id);
        return ids;
    }
    // A card with nothing but an id, no table row needed. That is enough for the lookups, swaps
    // and counts below, which go by id or by number of cards.
    static Card Named(const std::string& id) {
        Card c;
        c.id = id;
        return c;
    }
    // Numbering starts at 1, so Cards("d", 3) gives d1, d2, d3, and n = 0 gives an empty list.
    static std::vector<Card> Cards(const std::string& prefix, int n) {
        std::vector<Card> cards;
        for (int i = 1; i <= n; ++i) cards.push_back(Named(prefix + std::to_string(i)));
        return cards;
    }
    static std::vector<std::string> Uuids(const std::vector<ShipPtr>& ships) {
        std::vector<std::string> ids;
        for (const ShipPtr& s : ships) ids.push_back(s->UUID);
        return ids;
    }
};

using L = std::vector<std::string>;

}  // namespace

// ---- ship bag ----

TEST_F(BagsTest, AFullBagRefusesAShipWithItsLineAndNeitherToastNorFleet) {
    // With the flags false, true a ship stays in the bag and raises no toast; with true, false, as
    // used below, it is announced and moves on to the fleet.
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(User().AddShipToShipBag("2104", false, true));
    eng::LogCapture log;
    EXPECT_EQ(User().AddShipToShipBag("2104", true, false), nullptr);
    EXPECT_TRUE(log.Contains("太多船啦！！！！"));
    EXPECT_EQ(Toasts(), 0);
    EXPECT_EQ(User().shipBag.size(), 16u);
    EXPECT_TRUE(Fleet().ships.empty());

    // The fifteenth place taken, a sixteenth ship is shown and handed to the fleet.
    User().DeleteShipFromShipBag(User().shipBag.back()->UUID);
    // The limit holds even for a ship that will not stay: the call refused at 16 ships succeeds at
    // 15, and the bag is still at 15 afterwards because the ship has moved to the fleet.
    ShipPtr joined = User().AddShipToShipBag("2104", true, false);
    ASSERT_TRUE(joined);
    EXPECT_EQ(Toasts(), 1);
    EXPECT_EQ(Fleet().ships, (std::vector<ShipPtr>{joined}));
    EXPECT_EQ(User().GetShipFromShipBag(joined->UUID), nullptr);
    EXPECT_EQ(User().shipBag.size(), 15u);

    // A row the table lacks is no ship: nothing stored, nothing shown.
    EXPECT_EQ(User().AddShipToShipBag("no_such_ship", false, false), nullptr);
    EXPECT_EQ(Toasts(), 1);
    EXPECT_EQ(User().shipBag.size(), 15u);
}

// The forced add skips the limit, so the bag reaches 17. The checked adds need fewer than 16
// ships, not merely a count other than 16: one deletion leaves 16 and both overloads still refuse,
// the next leaves 15 and one ship gets in.
TEST_F(BagsTest, ForcedShipsPassTheLimitAndTheCheckedAddsWaitUntilTheBagIsBelowSixteen) {
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(User().AddShipToShipBag("2104", false, true));
    ShipPtr forced = Ship::Create("2106");
    User().ForceAddShipToShipBag(forced, 0);
    ASSERT_EQ(User().shipBag.size(), 17u);
    EXPECT_EQ(User().shipBag[0], forced);
    EXPECT_FALSE(User().JudgeShipBagNotFull());

    User().DeleteShipFromShipBag(User().shipBag.back()->UUID);  // 16
    EXPECT_FALSE(User().AddShipToShipBag(Ship::Create("2104")));
    EXPECT_EQ(User().AddShipToShipBag("2104", false, true), nullptr);
    User().DeleteShipFromShipBag(User().shipBag.back()->UUID);  // 15
    EXPECT_TRUE(User().AddShipToShipBag(Ship::Create("2104")));
    EXPECT_EQ(User().shipBag.size(), 16u);
}

// With three ships, index 2 puts the new one before the last, and 3 equals the size and so
// appends. Larger and negative indexes append too instead of failing, so a forced ship is not lost
// to a bad index.
TEST_F(BagsTest, ForcedAddInsertsAtItsIndexAndAppendsForAnyIndexOutsideTheBag) {
    struct Case {
        int32_t index;
        size_t at;  // where the new ship ends up in a bag of three
    };
    const std::vector<Case> cases = {{-1, 3}, {0, 0}, {2, 2}, {3, 3}, {4, 3}, {1000, 3}, {-7, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        User().shipBag.clear();
        for (int i = 0; i < 3; ++i) User().shipBag.push_back(Ship::Create("2104"));
        const L before = Uuids(User().shipBag);
        ShipPtr ship = Ship::Create("2106");
        User().ForceAddShipToShipBag(ship, c.index);
        ASSERT_EQ(User().shipBag.size(), 4u);
        EXPECT_EQ(User().shipBag[c.at], ship);
        L rest = Uuids(User().shipBag);
        // Taking the new ship out of the list at its expected place must give back the earlier
        // order. UUIDs are compared because the three older ships share one row.
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(c.at));
        EXPECT_EQ(rest, before) << "the other ships keep their order";
    }
}

// Two ships of row 2104 exist, so the returned pointer shows which place is searched first; once
// the bag's ship is gone, the fleet's is found. By the final checks 2104 is only in the fleet and
// 2106 only in the bag, so JudgeHaveShipById must cover both places.
TEST_F(BagsTest, ShipsByRowLookInTheBagBeforeTheFleet) {
    ShipPtr sailing = Join("2104");
    ShipPtr waiting = User().AddShipToShipBag("2104", false, true);
    ShipPtr other = User().AddShipToShipBag("2106", false, true);
    EXPECT_EQ(User().GetShipById("2104"), waiting);
    EXPECT_EQ(User().GetShipById("2106"), other);
    User().DeleteShipFromShipBag(waiting->UUID);
    EXPECT_EQ(User().GetShipById("2104"), sailing);
    EXPECT_EQ(User().GetShipById("2130"), nullptr);
    EXPECT_TRUE(User().JudgeHaveShipById("2104"));
    EXPECT_TRUE(User().JudgeHaveShipById("2106"));
    EXPECT_FALSE(User().JudgeHaveShipById("2130"));
}

// ---- sailors ----

TEST_F(BagsTest, SailorsJoinWithTheirToastAndAnUnknownRowAddsNobody) {
    User().AddSailor("6001");
    User().AddSailor("6001");  // a second of the same row joins like the first
    ASSERT_EQ(User().sailorBag.size(), 2u);
    EXPECT_EQ(Toasts(), 2);
    // The UUID is what separates two sailors of one row. A lookup by row cannot, and answers with
    // the first in the bag.
    EXPECT_NE(User().sailorBag[0]->UUID, User().sailorBag[1]->UUID);
    EXPECT_EQ(User().GetSailorById("6001"), User().sailorBag[0]);
    EXPECT_EQ(User().GetSailorById("6002"), nullptr);

    eng::LogCapture log;
    User().AddSailor("no_such_sailor");
    EXPECT_EQ(User().sailorBag.size(), 2u);
    EXPECT_EQ(Toasts(), 2);
    EXPECT_TRUE(log.Contains("no_such_sailor"));
}

// The level is found through the sailor's UUID, and an unknown or empty one gives 0, so callers
// need no check of their own before asking.
TEST_F(FleetTest, SailorLevelsByUuidAndNoneForNobody) {
    SailorPtr s = Hire("s_0", 7);
    const std::vector<std::pair<std::string, int32_t>> cases = {{s->UUID, 7}, {"nobody", 0}, {"", 0}};
    for (auto& [uuid, lv] : cases) EXPECT_EQ(User().GetSailorLv(uuid), lv) << uuid;
}

// Removal looks for the very sailor first and falls back to equality. From idle, cook, other it
// takes cook, although idle is equal to him and stands earlier. With cook put back at the end, the
// stranger matches idle first, leaving other, cook.
TEST_F(FleetTest, RemovingASailorTakesThatVerySailorBeforeAnyOtherOfHisRow) {
    ShipPtr ship = Join("t_rooms");
    SailorPtr idle = Hire("s_0");
    SailorPtr cook = Seat("s_0", ship, RoomTypeId::kitchen);
    SailorPtr other = Hire("s_150");

    // Sailors of one row are equal, yet the one asked for goes, not the first of his row.
    User().RemoveSailor(*cook);
    EXPECT_EQ(User().sailorBag, (std::vector<SailorPtr>{idle, other}));

    // A sailor the bag does not hold goes by equality: the first of his row.
    User().sailorBag.push_back(cook);
    SailorPtr stranger = Sailor::Create("s_0");
    User().RemoveSailor(*stranger);
    EXPECT_EQ(User().sailorBag, (std::vector<SailorPtr>{other, cook}));

    // Row "1170" is told apart by UUID only: a stranger of that row removes nobody.
    SailorPtr clone = Hire("1170");
    User().RemoveSailor(*Sailor::Create("1170"));
    EXPECT_EQ(User().sailorBag.size(), 3u);
    User().RemoveSailor(*clone);
    EXPECT_EQ(User().sailorBag, (std::vector<SailorPtr>{other, cook}));
}

TEST_F(FleetTest, ASailorLeavesEveryRoomThatNamesHimEvenOnABagShip) {
    ShipPtr sailing = Join("t_rooms");
    ShipPtr waiting = User().AddShipToShipBag("t_rooms", false, true);
    SailorPtr cook = Hire("s_0");
    RoomPtr bagKitchen = RoomOf(waiting, RoomTypeId::kitchen);
    User().AddSailorToRoom(cook->UUID, *waiting, *bagKitchen);
    ASSERT_EQ(cook->roomType, RoomTypeId::kitchen);
    // Because the index is -1, a search through the fleet's ships alone would miss this room; the
    // bag's ships have to be searched as well.
    ASSERT_EQ(cook->GetShipIndex(), -1) << "in no fleet ship";

    Fleet().speed = 0;  // stale: the fleet update puts it back in 4..16
    User().RemoveSailorFromRoom(cook->UUID);
    EXPECT_EQ(bagKitchen->sailorId, "");
    EXPECT_EQ(cook->roomType, RoomTypeId::none);
    // The update runs although the room cleared was on a ship in the bag, not in the fleet.
    EXPECT_GE(Fleet().speed, 4) << "the fleet was updated";

    // A fleet room and a stray second room naming him are both cleared.
    SailorPtr gunner = Seat("s_0", sailing, RoomTypeId::kitchen);
    RoomPtr stray = RoomOf(waiting, RoomTypeId::kitchen);
    // Written straight into the room, so the sailor's own fields know nothing of it. The removal
    // must compare the UUID in room after room and not stop at the first match.
    stray->sailorId = gunner->UUID;
    User().RemoveSailorFromRoom(gunner->UUID);
    EXPECT_EQ(RoomOf(sailing, RoomTypeId::kitchen)->sailorId, "");
    EXPECT_EQ(stray->sailorId, "");
    EXPECT_EQ(gunner->roomType, RoomTypeId::none);
}

// The sailor's own roomType decides first: with none, the call ends and even a room that names him
// keeps his UUID. An unknown UUID finds nobody. The empty one is worth its own call because a free
// room holds an empty sailorId, which must not be taken for a match.
TEST_F(FleetTest, RemovingNobodyOrASailorWithoutARoomChangesNothing) {
    ShipPtr ship = Join("t_rooms");
    SailorPtr s = Hire("s_0");
    RoomPtr kitchen = RoomOf(ship, RoomTypeId::kitchen);
    kitchen->sailorId = s->UUID;  // named by a room, but his kind says he serves nowhere
    User().RemoveSailorFromRoom(s->UUID);
    User().RemoveSailorFromRoom("nobody");
    User().RemoveSailorFromRoom("");
    EXPECT_EQ(kitchen->sailorId, s->UUID);
    EXPECT_EQ(s->roomType, RoomTypeId::none);
}

// The bonuses add up: sci_11 is worth 2 and sci_12 is worth 3, so both give 54 + 2 + 3 = 59, while
// sci_5 adds nothing and leaves 54 + 3 = 57.
TEST_F(BagsTest, CrewLimitIsFiftyFourPlusTheCrewResearch) {
    const std::vector<std::pair<std::vector<std::string>, int32_t>> cases = {
        {{}, 54},
        {{"sci_11"}, 56},
        {{"sci_11", "sci_12"}, 59},
        {{"sci_5", "sci_12"}, 57},  // other kinds do not count
    };
    for (auto& [learned, max] : cases) {
        // Replacing the list is enough, as the limit follows what the list holds at the time of
        // the call.
        User().schoolScience.scienceBag = learned;
        EXPECT_EQ(User().GetMaxSeaMan(), max) << learned.size();
    }
}

// ---- equipment ----

TEST_F(BagsTest, EquipmentStoreAddsKnownRowsAndDeletesByUuid) {
    User().AddEquip("1009");
    User().AddEquip("1009");
    ASSERT_EQ(User().equipBag.size(), 2u);
    EXPECT_NE(User().equipBag[0]->UUID, User().equipBag[1]->UUID);

    eng::LogCapture log;
    User().AddEquip("no_such_item");
    EXPECT_EQ(User().equipBag.size(), 2u);
    EXPECT_TRUE(log.Contains("table \"equip\" row \"no_such_item\""));

    EquipPtr second = User().equipBag[1];
    Equip sameRow("1009");
    User().DeleteEquip(sameRow);  // another item of the row: not in the store
    EXPECT_EQ(User().equipBag.size(), 2u);
    // A copy keeps the UUID, so it names the stored item although it is another object.
    // DeleteEquip goes by that UUID, not by address or row, which is why the second item goes and
    // the first remains.
    Equip copy = *second;
    User().DeleteEquip(copy);
    ASSERT_EQ(User().equipBag.size(), 1u);
    EXPECT_NE(User().equipBag[0], second);
}

TEST_F(BagsTest, EquipmentOfARoomKindSkipsTheDefaultCannonAndItemsWithoutUuid) {
    // Items go straight into the bag, past AddEquip, and the pointer comes back so that a test can
    // still alter the stored item.
    auto add = [](const std::string& id) {
        auto e = std::make_shared<Equip>(id);
        User().equipBag.push_back(e);
        return e;
    };
    EquipPtr first = add("1009");
    add("1615");  // the default cannon
    add("1601");  // an engine
    EquipPtr noUuid = add("1009");
    // The bag shares this pointer, so the stored item loses its UUID too.
    noUuid->UUID.clear();
    EquipPtr second = add("1009");
    // The bag holds 1009 three times and 1615 once. The default cannon and the item without a UUID
    // drop out, and the other two keep their bag order.
    EXPECT_EQ(User().GetEquipBagByType(RoomTypeId::cannonroom), (std::vector<EquipPtr>{first, second}));
    EXPECT_EQ(User().GetEquipBagByType(RoomTypeId::engineroom).size(), 1u);
    EXPECT_TRUE(User().GetEquipBagByType(RoomTypeId::kitchen).empty());
    EXPECT_EQ(User().equipBag.size(), 5u) << "a filter, not a removal";
}

// ---- duel cards ----

TEST_F(BagsTest, NewCardsFillTheDeckToTenThenTheCollection) {
    // These eight are added silently, so the three toasts counted later belong to card_9, card_10
    // and card_11.
    for (int i = 1; i <= 8; ++i) ASSERT_TRUE(User().AddCard("card_" + std::to_string(i), true));
    EXPECT_EQ(Toasts(), 0);
    EXPECT_TRUE(User().AddCard("card_9"));
    EXPECT_TRUE(User().AddCard("card_10"));
    EXPECT_TRUE(User().AddCard("card_11"));
    EXPECT_EQ(Toasts(), 3);
    EXPECT_EQ(User().cardPlayBag.size(), 10u);
    // card_10 takes the last deck place, index 9; card_11 then meets a deck of ten and goes to the
    // collection.
    EXPECT_EQ(User().cardPlayBag[9].id, "card_10");
    EXPECT_EQ(Ids(User().cardBag), L{"card_11"});
    EXPECT_EQ(User().cardBag[0].effect.size(), 3u) << "built from its row";
}

TEST_F(BagsTest, AnOwnedOrUnknownCardIsRefusedWithoutToastOrChange) {
    for (const char* id : {"card_1", "card_2"}) ASSERT_TRUE(User().AddCard(id, true));
    // Cards without a row fill places 3 to 10, so that card_11 finds the deck full. Adding a ready
    // card this way raises no toast, which the count of 0 below relies on.
    for (int i = 3; i <= 10; ++i) ASSERT_TRUE(User().AddCard(Named("d" + std::to_string(i))));
    ASSERT_TRUE(User().AddCard("card_11", true));  // into the collection
    const L deck = Ids(User().cardPlayBag), bag = Ids(User().cardBag);

    eng::LogCapture log;
    EXPECT_FALSE(User().AddCard("card_1"));        // in the deck
    EXPECT_FALSE(User().AddCard("card_11"));       // in the collection
    EXPECT_FALSE(User().AddCard(Named("card_2")));  // the same, as a card
    EXPECT_FALSE(User().AddCard("no_such_card"));
    EXPECT_TRUE(log.Contains("table \"card\" row \"no_such_card\""));
    EXPECT_EQ(Toasts(), 0);
    EXPECT_EQ(Ids(User().cardPlayBag), deck);
    EXPECT_EQ(Ids(User().cardBag), bag);
}

// Ids must match whole, as "a2" beside "a" shows. A repeated id such as "c" answers its first
// index, 0, and -1 means the list does not hold the card.
TEST_F(BagsTest, CardLookupsTellTheDeckFromTheCollection) {
    User().cardPlayBag = {Named("a"), Named("b")};
    User().cardBag = {Named("c"), Named("a2"), Named("c")};
    struct Case {
        std::string id;
        bool inBag, inPlay;
        int32_t bagIndex, playIndex;
    };
    const std::vector<Case> cases = {
        {"a", false, true, -1, 0}, {"b", false, true, -1, 1}, {"c", true, false, 0, -1}, {"a2", true, false, 1, -1},
        {"x", false, false, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(User().HasCardInBag(c.id), c.inBag);
        EXPECT_EQ(User().HasCardInPlay(c.id), c.inPlay);
        EXPECT_EQ(User().HasCard(c.id), c.inBag || c.inPlay);
        EXPECT_EQ(User().GetCardBagIndex(c.id), c.bagIndex);
        EXPECT_EQ(User().GetCardPlayIndex(c.id), c.playIndex);
    }
}

// The first argument names a deck card and the second a collection card, and each takes the
// other's place: d2 from index 1 and b3 from index 2. With arguments that refer into the lists, a
// swap that wrote one place and then read the reference again would leave the same card in both.
TEST_F(BagsTest, SwitchingCardsSwapsThemInPlace) {
    User().cardPlayBag = Cards("d", 3);
    User().cardBag = Cards("b", 3);
    // The arguments are elements of the very lists being written.
    EXPECT_TRUE(User().SwitchCardToPlay(User().cardPlayBag[1], User().cardBag[2]));
    EXPECT_EQ(Ids(User().cardPlayBag), (L{"d1", "b3", "d3"}));
    EXPECT_EQ(Ids(User().cardBag), (L{"b1", "b2", "d2"}));

    // Each of these calls has one card in the right list and one in the wrong list, so the
    // unchanged lists show that no half swap is left behind.
    EXPECT_FALSE(User().SwitchCardToPlay(Named("b1"), Named("b2")));  // b1 is no deck card
    EXPECT_FALSE(User().SwitchCardToPlay(Named("d1"), Named("d3")));  // d3 is no collection card
    EXPECT_EQ(Ids(User().cardPlayBag), (L{"d1", "b3", "d3"}));
    EXPECT_EQ(Ids(User().cardBag), (L{"b1", "b2", "d2"}));
}

// The limit rises at 13, 26, 41 and 57 cards: 12 cards give 30 and 13 give 31. The last step adds
// 2, from 33 to 35, and 200 cards get no more.
TEST_F(BagsTest, DeckCostLimitGrowsWithTheCardsOwned) {
    const std::vector<std::pair<int, int32_t>> cases = {{0, 30},  {12, 30}, {13, 31}, {25, 31}, {26, 32},
                                                        {40, 32}, {41, 33}, {56, 33}, {57, 35}, {200, 35}};
    for (auto [n, limit] : cases) {
        std::vector<Card> all = Cards("c", n);
        // Deck and collection count together, so the first ten cards go to the deck and the rest
        // to the collection: 13 cards become 10 and 3.
        size_t deck = std::min<size_t>(all.size(), 10);
        User().cardPlayBag.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(deck));
        User().cardBag.assign(all.begin() + static_cast<std::ptrdiff_t>(deck), all.end());
        EXPECT_EQ(User().GetMaxCardValue(), limit) << n;
    }
}

// Cards move from the end of the collection until the deck has ten or the collection runs out.
// With 7 + 5 three places are free, so b5, b4, b3 move in that order and b1, b2 stay. With 2 + 3
// the collection empties and the deck ends at five.
TEST_F(BagsTest, BeginningDeckTakesTheCollectionsLastCardsFirst) {
    struct Case {
        int deck, bag;
        L deckAfter, bagAfter;
    };
    const std::vector<Case> cases = {
        {7, 5, {"d1", "d2", "d3", "d4", "d5", "d6", "d7", "b5", "b4", "b3"}, {"b1", "b2"}},
        {2, 3, {"d1", "d2", "b3", "b2", "b1"}, {}},
        {10, 2, {"d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9", "d10"}, {"b1", "b2"}},
        {0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.deck) + "+" + std::to_string(c.bag));
        User().cardPlayBag = Cards("d", c.deck);
        User().cardBag = Cards("b", c.bag);
        User().InitBeginCard();
        EXPECT_EQ(Ids(User().cardPlayBag), c.deckAfter);
        EXPECT_EQ(Ids(User().cardBag), c.bagAfter);
    }
    // A deck already over ten is left alone.
    User().cardPlayBag = Cards("d", 12);
    // The collection is not empty here, so its unchanged size shows both that nothing was drawn
    // and that the two surplus deck cards were not sent back.
    User().cardBag = Cards("b", 2);
    User().InitBeginCard();
    EXPECT_EQ(User().cardPlayBag.size(), 12u);
    EXPECT_EQ(User().cardBag.size(), 2u);
}
