// The fleet: totals, flagship, sinking, moves between battle line and bag, crew, supplies, cargo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/data/FleetFixture.h"

namespace {
// Checks the fleet's rules against small ships built by the fixture. A test puts ships into the
// line or the bag, sets fields such as hull points, speed or crew by hand, then calls UpdateData
// or a fleet method and reads the recomputed totals. Side effects are read from fixture counters
// and lists such as gameOverPanels, teamInfoRefreshes, goodsReduced and stories, which keep
// growing within a test until it resets them. Table-driven tests that need a fresh fleet replace
// Grid::userData for each case, so ship pointers must be fetched again afterwards. Tests that want
// three or more ships raise the limit with AllowShips first.
GoodStuct Goods(const std::string& id, int num, int price) {
    GoodStuct g;
    g.id = id;
    g.num = num;
    g.initialPrice = price;
    g.price = price;
    return g;
}
}  // namespace

TEST_F(FleetTest, EmptyFleetHasZeroTotalsSpeedFourAndNoFlagship) {
    // The leftover 50 proves that the update clears food a fleet without ships cannot hold;
    // starting from 0 would show nothing.
    Fleet().totalFood = 50;
    Fleet().UpdateData(false);
    const Team& t = Fleet();
    for (int64_t v : {t.totalFightNum, t.totalMaxSailorNum, t.totalSailorNum, t.totalMaxHP, t.totalHP,
                      t.totalStorageNum, t.totalFood})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(t.lossPer, 0.0f);
    EXPECT_EQ(t.speed, 4);
    EXPECT_EQ(t.ultimateShipIndex, 0);
    EXPECT_EQ(t.GetUltimateShip(), nullptr);

    EXPECT_FALSE(Fleet().CheckGameOver()) << "only at sea or in battle";
    EXPECT_EQ(gameOverPanels, 0);
    // The fleet is just as empty as before. What changes is the scene, which now lets
    // CheckGameOver end the game and open the panel.
    EnterScene("Main");
    EXPECT_TRUE(Fleet().CheckGameOver());
    EXPECT_EQ(gameOverPanels, 1);
}

// The mean is rounded up before the limits apply: 5, 6 and 6 give 17 / 3 = 5.67, so 6, while 16,
// 16 and 17 give 16.33, which rounds to 17 and is then cut to 16. A lone ship of speed 2 is lifted
// to 4.
TEST_F(FleetTest, FleetSpeedIsTheCeilingOfTheMeanWithinFourAndSixteen) {
    struct Case {
        std::vector<int16_t> speeds;
        int64_t expected;
    };
    const std::vector<Case> cases = {{{5, 6, 6}, 6}, {{20}, 16}, {{2}, 4}, {{4, 5}, 5}, {{16, 16, 17}, 16}};
    AllowShips(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speeds.size());
        // New user data means a new, empty fleet, so the ship limit has to be raised again before
        // three ships can join.
        Grid::userData = std::make_shared<UserData>();
        AllowShips(3);
        // A ship without an engine room keeps the speed it has.
        for (int16_t s : c.speeds) Join("t_hull")->speed = s;
        Fleet().UpdateData(false);
        EXPECT_EQ(Fleet().speed, c.expected);
    }
}

TEST_F(FleetTest, FleetOfThreeAddsUpItsShips) {
    AllowShips(3);
    ShipPtr a = Join("t_full"), b = Join("t_engine"), c = Join("t_crew");
    // Crew numbers are set by hand after the joins. No UpdateData call follows in this test, so
    // the totals below depend on the Seat calls refreshing the fleet.
    a->sailorNum = 100;
    c->sailorNum = 30;
    // A deliberately wrong value: the manned kitchen must overwrite it with 0.2, or the fleet's
    // saving would come out at 0.3.
    a->lossPer = 0.3f;  // the galley sets its own
    Seat("s_300", a, RoomTypeId::engineroom);
    Seat("s_300", a, RoomTypeId::kitchen);
    const Team& t = Fleet();
    EXPECT_EQ(t.totalMaxHP, 400 + 100 + 100);
    EXPECT_EQ(t.totalHP, 600);
    EXPECT_EQ(t.totalMaxSailorNum, 100 + 0 + 100);
    EXPECT_EQ(t.totalSailorNum, 130);
    EXPECT_EQ(t.totalStorageNum, 1000);
    EXPECT_EQ(t.sailorNeed, 20 + 10 + 10);
    EXPECT_EQ(t.GetRequirementSailor(), 40);
    EXPECT_FLOAT_EQ(t.lossPer, 0.2f);
    EXPECT_EQ(t.speed, 4);  // ceil((7 + 3 + 0) / 3): a ship without an engine room counts 0
    EXPECT_EQ(t.totalFightNum, a->attackNum + b->attackNum + c->attackNum);
    // With these ships, attack is hull points plus crew: 400 + 100, 100 + 0 and 100 + 30, or 730
    // together.
    EXPECT_EQ(t.totalFightNum, (400 + 100) + 100 + (100 + 30));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.ships[static_cast<size_t>(i)]->index, i);
    EXPECT_EQ(t.GetUltimateShip(), a);
}

// Three ships at 0.3 would add up to 0.9. These hulls keep the value written by hand, and
// repeating the update shows that the cap holds each time.
TEST_F(FleetTest, SupplySavingIsCappedAtSevenTenthsOnEveryUpdate) {
    AllowShips(3);
    for (int i = 0; i < 3; ++i) Join("t_hull")->lossPer = 0.3f;
    for (int round = 0; round < 3; ++round) {
        Fleet().UpdateData(false);
        EXPECT_FLOAT_EQ(Fleet().lossPer, 0.7f);
    }
}

TEST_F(FleetTest, ASunkShipTakesItsShareOfSuppliesAndCargo) {
    AllowShips(3);
    ShipPtr a = Join("t_hull"), b = Join("t_hull"), c = Join("t_hull");
    // The share lost is the sunk ship's storage divided by the fleet's total, so the total of 3000
    // has to be in place before a ship goes down.
    Fleet().UpdateData(false);
    ASSERT_EQ(Fleet().totalStorageNum, 3000);
    Fleet().totalFood = 600;
    Fleet().totalWater = 300;
    // One ship in three sinks, so a third of each line goes, with fractions dropped: 30 loses 10,
    // 3 loses 1, and a single unit loses 0.33, which is nothing.
    Fleet().AddGoods(Goods("g1", 30, 10));
    Fleet().AddGoods(Goods("g2", 1, 10));
    Fleet().AddGoods(Goods("g3", 3, 10));
    Fleet().ultimateShipIndex = 2;
    b->hp = 0;
    Fleet().UpdateData(true);
    ASSERT_EQ(Fleet().ships.size(), 2u);
    EXPECT_EQ(Fleet().totalFood, 400);
    EXPECT_EQ(Fleet().totalWater, 200);
    ASSERT_EQ(Fleet().remainStorageNum.size(), 3u);
    EXPECT_EQ(Fleet().remainStorageNum[0].num, 20);
    EXPECT_EQ(Fleet().remainStorageNum[1].num, 1);
    EXPECT_EQ(Fleet().remainStorageNum[2].num, 2);
    // A line that lost nothing is not reported, which is why g2 is missing here although it was
    // aboard.
    EXPECT_EQ(goodsReduced, (std::vector<std::pair<std::string, int>>{{"g1", 10}, {"g3", 1}}));
    EXPECT_EQ(Fleet().ultimateShipIndex, 1) << "the same flagship, one place up";
    EXPECT_EQ(Fleet().GetUltimateShip(), c);
    EXPECT_EQ(gameOverPanels, 0);
    EXPECT_EQ(Fleet().totalStorageNum, 2000);
}

// The sinking ship holds 1000 units. Against a total of 2000 it takes half of the 90 goods;
// against 500 the ratio would be 2 and is held to 1; against 0 there is no ratio to form and
// nothing is taken.
TEST_F(FleetTest, SinkingShareIsNoMoreThanEverythingAndNothingAtAZeroTotal) {
    struct Case {
        const char* what;
        int64_t lastTotal;  // the storage total of the last update
        int32_t cargoLeft;
    };
    const std::vector<Case> cases = {
        {"no storage counted yet", 0, 90},
        {"a stale total below the ship's own storage", 500, 0},
        {"the right total", 2000, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid::userData = std::make_shared<UserData>();
        ShipPtr sinking = Join("t_hull");
        Join("t_hull");
        Fleet().AddGoods(Goods("silk", 90, 5));
        // Written after the joins and AddGoods so that nothing in the setup replaces the total the
        // case wants to test.
        Fleet().totalStorageNum = c.lastTotal;
        Fleet().ultimateShipIndex = 1;
        sinking->hp = 0;
        Fleet().UpdateData(false);
        EXPECT_EQ(Fleet().GetTotalGoodsNum(), c.cargoLeft);
        // A line whose last unit goes down with the ship is removed, not kept with a count of 0.
        EXPECT_EQ(Fleet().remainStorageNum.size(), c.cargoLeft > 0 ? 1u : 0u);
        EXPECT_GE(Fleet().totalFood, 0);
    }
}

// The flagship's index must drop once for each ship lost in front of it, here from 2 to 0.
// Dropping it once per update would leave 1, past the end of a line of one ship.
TEST_F(FleetTest, ShipsBeforeTheFlagshipSinkingTogetherKeepTheSameFlagship) {
    AllowShips(3);
    ShipPtr a = Join("t_hull"), b = Join("t_hull"), flag = Join("t_hull");
    // A crew aboard and the Main scene make the panel count meaningful: with no crew left, the
    // game could end for a reason other than the flagship.
    flag->sailorNum = 10;
    a->hp = b->hp = 0;
    Fleet().ultimateShipIndex = 2;
    EnterScene("Main");
    Fleet().UpdateData(true);
    ASSERT_EQ(Fleet().ships.size(), 1u);
    EXPECT_EQ(Fleet().ultimateShipIndex, 0);
    EXPECT_EQ(Fleet().GetUltimateShip(), flag);
    EXPECT_EQ(gameOverPanels, 0);
}

TEST_F(FleetTest, ASunkFlagshipOpensOneGameOverPanel) {
    EnterScene("Battle");
    ShipPtr flag = Join("t_hull");
    flag->sailorNum = 10;
    SailorPtr s = Seat("s_300", Join("t_rooms"), RoomTypeId::captain);
    // Building the fleet inside the battle scene must not have opened a panel, or the count of 1
    // below would prove nothing.
    ASSERT_EQ(gameOverPanels, 0);
    Fleet().ultimateShipIndex = 0;
    // The flagship goes down with the only crew: the flagship's loss and the empty crew are one end.
    flag->hp = 0;
    Fleet().UpdateData(true);
    EXPECT_EQ(gameOverPanels, 1);
    EXPECT_EQ(hiddenLose, 1);
    // The last ship and its crew gone: the panel that is open stays the only one.
    gameOverPanels = hiddenLose = 0;
    // The survivor has moved up to slot 0. Hull points below 0 sink a ship just as 0 does.
    Fleet().ships[0]->hp = -5;
    Fleet().UpdateData(true);
    EXPECT_TRUE(Fleet().ships.empty());
    EXPECT_EQ(gameOverPanels, 1);
    EXPECT_EQ(s->roomType, RoomTypeId::none) << "the crew of a sunk ship is released";
}

// Location is the cell on the board and index is the place in the ships list. With cells 0, 1 and
// 3 taken, the fourth ship gets cell 2 but index 3.
TEST_F(FleetTest, ShipsJoinAtTheLowestFreeCellAndRefuseBadMoves) {
    AllowShips(5);
    ShipPtr a = Join("t_hull", 0), b = Join("t_hull", 1), c = Join("t_hull", 3);
    ShipPtr d = Join("t_hull");
    EXPECT_EQ(d->location, 2);
    EXPECT_EQ(d->index, 3);
    EXPECT_TRUE(User().shipBag.empty());

    ShipPtr waiting = User().AddShipToShipBag("t_hull", false, true);
    struct Bad {
        const char* what;
        std::string uuid;
        int location;
    };
    const std::vector<Bad> bad = {
        {"a UUID not in the bag", "nobody", -1}, {"a taken cell", waiting->UUID, 1},
        {"a cell past 8", waiting->UUID, 9},     {"a cell below -1", waiting->UUID, -2},
        {"a fleet ship's UUID", a->UUID, -1},
    };
    for (const Bad& x : bad) {
        SCOPED_TRACE(x.what);
        // A refusal must leave both lists as they were: the ship stays in the bag and the line
        // does not grow.
        EXPECT_FALSE(Fleet().AddShipFromShipBag(x.uuid, x.location));
        EXPECT_EQ(Fleet().ships.size(), 4u);
        EXPECT_EQ(User().shipBag.size(), 1u);
    }
    // Cell 8 is the highest one accepted, and a ship may take it while lower cells are still free.
    EXPECT_TRUE(Fleet().AddShipFromShipBag(waiting->UUID, 8));
    EXPECT_EQ(waiting->location, 8);
    // The captain skills cap the line.
    ShipPtr sixth = User().AddShipToShipBag("t_hull", false, true);
    // The line already holds the five ships allowed, so the sixth is refused although free cells
    // remain.
    EXPECT_FALSE(Fleet().AddShipFromShipBag(sixth->UUID, -1));
}

TEST_F(FleetTest, BackToTheBagReturnsItemsKeepsTheEngineAndReleasesTheCrew) {
    // This ship stays behind as the flagship, so taking the second one out neither empties the
    // fleet nor ends the game.
    Join("t_hull");
    ShipPtr ship = Join("t_full");
    Fleet().ultimateShipIndex = 0;
    RoomPtr gun0 = RoomOf(ship, RoomTypeId::cannonroom, 0), gun1 = RoomOf(ship, RoomTypeId::cannonroom, 1);
    EquipPtr bigCannon = std::make_shared<Equip>("c_big");
    // Two cannon rooms cover both paths. The special cannon goes to the equipment bag and a new
    // 1615 with its own UUID takes its place, while the other room keeps the very object it had.
    gun0->equip = bigCannon;
    EquipPtr defaultCannon = gun1->equip;
    EquipPtr engine = RoomOf(ship, RoomTypeId::engineroom)->equip;
    EquipPtr desk = std::make_shared<Equip>("d_100");
    RoomOf(ship, RoomTypeId::desk)->equip = desk;
    SailorPtr cap = Seat("s_300", ship, RoomTypeId::captain);
    ship->sailorNum = 40;

    ASSERT_TRUE(Fleet().RemoveShipToShipBag(ship));
    EXPECT_EQ(User().equipBag, (std::vector<EquipPtr>{bigCannon, desk}));
    ASSERT_TRUE(gun0->equip);
    EXPECT_EQ(gun0->equip->equipId, "1615");
    EXPECT_NE(gun0->equip->UUID, bigCannon->UUID);
    EXPECT_EQ(gun1->equip, defaultCannon) << "a default cannon stays";
    EXPECT_EQ(RoomOf(ship, RoomTypeId::engineroom)->equip, engine);
    EXPECT_EQ(RoomOf(ship, RoomTypeId::desk)->equip, nullptr);
    EXPECT_EQ(cap->roomType, RoomTypeId::none);
    EXPECT_EQ(RoomOf(ship, RoomTypeId::captain)->sailorId, "");
    // A ship outside the line has -1 for both cell and index.
    EXPECT_EQ(ship->location, -1);
    EXPECT_EQ(ship->index, -1);
    EXPECT_EQ(ship->sailorNum, 0);
    EXPECT_EQ(ship->maxHP, 400) << "refreshed without its desk";
    ASSERT_EQ(User().shipBag.size(), 1u);
    EXPECT_EQ(User().shipBag[0], ship);
    EXPECT_EQ(Fleet().ships.size(), 1u);
    EXPECT_EQ(Fleet().ultimateShipIndex, 0);
    EXPECT_EQ(gameOverPanels, 0);
}

// Removing index 0 shifts the rest up, so the flagship's index must follow from 1 to 0. Left at 1
// it would point past the end of the list.
TEST_F(FleetTest, RemovingTheShipBeforeTheFlagshipKeepsTheFlagship) {
    ShipPtr first = Join("t_hull"), flag = Join("t_hull");
    Fleet().ultimateShipIndex = 1;
    ASSERT_TRUE(Fleet().RemoveShipToShipBag(first));
    EXPECT_EQ(Fleet().ultimateShipIndex, 0);
    EXPECT_EQ(Fleet().GetUltimateShip(), flag);
    EXPECT_EQ(flag->index, 0);
}

TEST_F(FleetTest, MovesOfShipsThatAreNotThereChangeNothing) {
    ShipPtr flag = Join("t_hull"), other = Join("t_hull");
    Fleet().ultimateShipIndex = 1;
    ShipPtr bagged = User().AddShipToShipBag("t_hull", false, true);
    // This ship is in neither the line nor the bag, unlike the bagged one, so removal is tried
    // with both kinds of outsider.
    ShipPtr stranger = Ship::Create("t_hull");

    EXPECT_FALSE(Fleet().RemoveShipToShipBag(bagged)) << "not in the line";
    EXPECT_FALSE(Fleet().RemoveShipToShipBag(stranger));
    EXPECT_EQ(Fleet().ultimateShipIndex, 1);
    EXPECT_EQ(User().shipBag.size(), 1u);

    eng::LogCapture log;
    // Each call has one bad argument: first a fleet ship with an unknown UUID, then an unknown
    // ship with a valid UUID. That way both log messages are reached.
    EXPECT_FALSE(Fleet().ReplaceShipFromFromShipBag(other, "nobody"));
    EXPECT_FALSE(Fleet().ReplaceShipFromFromShipBag(stranger, bagged->UUID));
    EXPECT_TRUE(log.Contains("is not in the ship bag"));
    EXPECT_TRUE(log.Contains("is not in the fleet"));
    EXPECT_EQ(Fleet().ships, (std::vector<ShipPtr>{flag, other}));
    EXPECT_EQ(User().shipBag, (std::vector<ShipPtr>{bagged}));

    // A full bag refuses.
    for (int i = 1; i < 16; ++i) User().ForceAddShipToShipBag(Ship::Create("t_hull"), -1);
    EXPECT_FALSE(Fleet().RemoveShipToShipBag(flag));
    EXPECT_EQ(Fleet().ships.size(), 2u);
}

TEST_F(FleetTest, ReplacingPutsTheBagShipInTheOldShipsCellAndTheOldShipInItsBagPlace) {
    ShipPtr flag = Join("t_hull", 4), old = Join("t_full", 6);
    Fleet().ultimateShipIndex = 0;
    RoomOf(old, RoomTypeId::desk)->equip = std::make_shared<Equip>("d_100");
    SailorPtr cap = Seat("s_300", old, RoomTypeId::captain);
    ShipPtr b0 = User().AddShipToShipBag("t_hull", false, true);
    ShipPtr incoming = User().AddShipToShipBag("t_engine", false, true);
    ShipPtr b2 = User().AddShipToShipBag("t_hull", false, true);

    // The swap is place for place: the incoming ship takes cell 6 and index 1, and the old one
    // lands between b0 and b2 instead of at the end of the bag.
    ASSERT_TRUE(Fleet().ReplaceShipFromFromShipBag(old, incoming->UUID));
    EXPECT_EQ(Fleet().ships, (std::vector<ShipPtr>{flag, incoming}));
    EXPECT_EQ(incoming->location, 6);
    EXPECT_EQ(incoming->index, 1);
    EXPECT_EQ(User().shipBag, (std::vector<ShipPtr>{b0, old, b2}));
    EXPECT_EQ(old->location, -1);
    EXPECT_EQ(old->index, -1);
    EXPECT_EQ(cap->roomType, RoomTypeId::none);
    // The desk item alone comes back; the rest of the old ship's equipment stays fitted.
    EXPECT_EQ(User().equipBag.size(), 1u);
    EXPECT_EQ(gameOverPanels, 0);
}

// Adding 10 to 97 and 80 puts 3 in the first ship, filling its 100 places, and 7 in the second.
// Taking 5 from 3 and 10 empties the first and takes the remaining 2 from the second.
TEST_F(FleetTest, AddingSailorsFillsShipsInFleetOrder) {
    struct Case {
        const char* what;
        int add;
        int64_t before0, before1, after0, after1;
    };
    const std::vector<Case> cases = {
        {"10 into 3 and 20 free", 10, 97, 80, 100, 87},
        {"more than fits is lost", 50, 97, 80, 100, 100},
        {"a take empties ships in order, none below 0", -5, 3, 10, 0, 8},
        {"a take larger than the crew", -50, 3, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid::userData = std::make_shared<UserData>();
        ShipPtr a = Join("t_crew"), b = Join("t_crew");
        a->sailorNum = c.before0;
        b->sailorNum = c.before1;
        // The argument's type picks the meaning: an int is a number of sailors, a float is a share
        // of capacity. Passing 1 instead of 1.0f would add one sailor, not fill the fleet.
        Fleet().ShipAddSailors(c.add);
        EXPECT_EQ(a->sailorNum, c.after0);
        EXPECT_EQ(b->sailorNum, c.after1);
        EXPECT_EQ(Fleet().totalSailorNum, c.after0 + c.after1);
    }
    EXPECT_GT(teamInfoRefreshes, 0);
}

// The share replaces the crew aboard; the starting 7 and 9 have no effect. At 0.55 two ships of 50
// places should hold 55, but each gets 27 from 27.5, and the missing sailor goes to the first.
// Exactly -1 is a special value for the needed crew, unlike other negative shares.
TEST_F(FleetTest, CrewSharesOfCapacity) {
    struct Case {
        const char* what;
        float ratio;
        int64_t after0, after1;
    };
    const std::vector<Case> cases = {
        {"full crew", 1.0f, 50, 50},
        {"the rounding shortfall goes to the first ship", 0.55f, 28, 27},
        {"the crew the ships need", -1.0f, 10, 10},
        {"a negative share empties but never goes below 0", -0.5f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid::userData = std::make_shared<UserData>();
        ShipPtr a = Join("t_one"), b = Join("t_one");
        a->sailorNum = 7;
        b->sailorNum = 9;
        Fleet().ShipAddSailors(c.ratio);
        EXPECT_EQ(a->sailorNum, c.after0);
        EXPECT_EQ(b->sailorNum, c.after1);
    }
    // The last case left both ships empty, so this half is taken from their 100 places and not
    // from the crew aboard.
    EXPECT_EQ(Fleet().GetHalfSailor(), 50);
}

// Each ship first gets its need of 10, then the surplus fills ships in order. From 130 sailors 110
// remain after the needs; 90 fill the first ship to 100 and the last 20 bring the second to 30.
TEST_F(FleetTest, AveragingSpreadsTheCrewWithoutChangingItsTotal) {
    struct Case {
        const char* what;
        int64_t before0, before1, after0, after1;
    };
    const std::vector<Case> cases = {
        {"surplus fills the first ship first", 30, 100, 100, 30},
        {"a small surplus", 12, 10, 12, 10},
        {"short of the need: ships filled in order", 5, 0, 5, 0},
        {"short of the need by less than one ship", 0, 15, 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid::userData = std::make_shared<UserData>();
        ShipPtr a = Join("t_crew"), b = Join("t_crew");  // 100 places, need 10 each
        a->sailorNum = c.before0;
        b->sailorNum = c.before1;
        // The crews were set by hand, so the fleet totals are brought up to date before they are
        // averaged.
        Fleet().UpdateData(false);
        Fleet().AverageSailor();
        EXPECT_EQ(a->sailorNum, c.after0);
        EXPECT_EQ(b->sailorNum, c.after1);
        EXPECT_EQ(Fleet().totalSailorNum, c.before0 + c.before1);
    }
}

TEST_F(FleetTest, EventsAndHungerChangeTheCrewWithinItsBounds) {
    ShipPtr a = Join("t_crew"), b = Join("t_crew");
    a->sailorNum = 60;
    b->sailorNum = 95;
    EXPECT_EQ(Fleet().UpdatSailEventSailor(0.1f), 6 + 5);  // 66, and 104 capped at 100
    EXPECT_EQ(a->sailorNum, 66);
    EXPECT_EQ(b->sailorNum, 100);
    // The return value is the change that really happened. Twice the crew would be 332, but 66 +
    // 100 is all there is to lose.
    EXPECT_EQ(Fleet().UpdatSailEventSailor(-2.0f), -166);
    EXPECT_EQ(a->sailorNum, 0);
    a->sailorNum = 50;
    b->sailorNum = 5;
    // Hunger goes by capacity while sail events go by the crew aboard, so the ship with 5 sailors
    // is also asked for ten and stops at 0.
    Fleet().updateDaySailorLoss(0.1);  // ten of each ship's 100 places
    EXPECT_EQ(a->sailorNum, 40);
    EXPECT_EQ(b->sailorNum, 0);
    EXPECT_EQ(Fleet().totalSailorNum, 40);
}

TEST_F(FleetTest, RepairAndThePredicatesOverTheFleet) {
    ShipPtr a = Join("t_rooms"), b = Join("t_hull");
    EXPECT_FALSE(Fleet().HpIsNotEnough());
    b->hp = 10;
    EXPECT_TRUE(Fleet().HpIsNotEnough());
    Fleet().Repair();
    EXPECT_EQ(b->hp, 100);
    EXPECT_TRUE(Fleet().SailorNumIsTooLow());
    EXPECT_TRUE(Fleet().CheckShipMinSailor());
    a->sailorNum = b->sailorNum = 10;
    EXPECT_FALSE(Fleet().SailorNumIsTooLow());
    EXPECT_TRUE(Fleet().ExistRoomNotHaveSailor());
    EXPECT_TRUE(Fleet().RoomNoSailor(RoomTypeId::kitchen));
    // Nobody has been seated yet, so this false cannot come from a sailor at work in a war room.
    EXPECT_FALSE(Fleet().RoomNoSailor(RoomTypeId::warroom));
    Seat("s_0", a, RoomTypeId::kitchen);
    EXPECT_FALSE(Fleet().RoomNoSailor(RoomTypeId::kitchen));
}

TEST_F(FleetTest, NewGameStartsWithOneFlagshipOfTheFirstModel) {
    UseSampleWorld();
    Grid::userData = std::make_shared<UserData>();
    Fleet().GameStartInit();
    ASSERT_EQ(Fleet().ships.size(), 1u);
    EXPECT_EQ(Fleet().ships[0]->shipConf.id, "2104");
    EXPECT_EQ(Fleet().ships[0]->location, 0);
    EXPECT_EQ(Fleet().ultimateShipIndex, 0);
    // An empty bag shows that the starting ship went into the line and left no copy behind.
    EXPECT_TRUE(User().shipBag.empty());
}

TEST_F(FleetTest, ShipBagHoldsSixteenThroughTheCheckedAdds) {
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(User().AddShipToShipBag("t_hull", false, true));
    eng::LogCapture log;
    // Even a ship meant for the line is refused while the bag is full, and it must not reach the
    // fleet.
    EXPECT_EQ(User().AddShipToShipBag("t_hull", true, false), nullptr);
    EXPECT_TRUE(log.Contains("太多船啦！！！！"));
    EXPECT_TRUE(Fleet().ships.empty());
    EXPECT_FALSE(User().AddShipToShipBag(Ship::Create("t_hull")));
    ShipPtr forced = Ship::Create("t_hull");
    // The forced add ignores the limit and takes a position, so the bag grows to 17 with this ship
    // in front.
    User().ForceAddShipToShipBag(forced, 0);
    EXPECT_EQ(User().shipBag.size(), 17u);
    EXPECT_EQ(User().shipBag[0], forced);
    EXPECT_EQ(User().GetShipFromShipBag(forced->UUID), forced);
    User().DeleteShipFromShipBag(forced->UUID);
    // Deleting an unknown UUID does nothing, so the two deletes bring 17 down to 16, not 15.
    User().DeleteShipFromShipBag("nobody");
    EXPECT_EQ(User().shipBag.size(), 16u);
    EXPECT_EQ(User().GetShipFromShipBag(forced->UUID), nullptr);
    // Fifteen and a move into the fleet: the sixteenth joins.
    User().DeleteShipFromShipBag(User().shipBag[0]->UUID);
    ShipPtr joined = User().AddShipToShipBag("t_hull", true, false);
    ASSERT_TRUE(joined);
    EXPECT_EQ(Fleet().ships, (std::vector<ShipPtr>{joined}));
}

// ---- supplies ----

TEST_F(FleetTest, SupplyMaximaSplitTheShareWithTheOddUnitToWater) {
    struct Case {
        int64_t storage;
        float share;
        int64_t food, water;
    };
    const std::vector<Case> cases = {
        {101, 0.5f, 25, 26}, {0, 0.5f, 0, 0}, {1000, 0.7f, 350, 350}, {1000, 0.5f, 250, 250}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storage);
        Fleet().totalStorageNum = c.storage;
        Fleet().maxSupplyPercent = c.share;
        EXPECT_EQ(Fleet().getMaxFoodNum(-1), c.food);
        EXPECT_EQ(Fleet().getMaxWaterNum(-1), c.water);
        Fleet().maxSupplyPercent = 0.25f;  // the argument wins over the fleet's share
        EXPECT_EQ(Fleet().getMaxFoodNum(c.share), c.food);
    }
}

TEST_F(FleetTest, SuppliesStayBetweenNothingAndTheirMaxima) {
    Fleet().totalStorageNum = 1000;
    Fleet().totalWater = 200;
    Fleet().totalFood = 100;
    // Storage of 1000 allows 250 of each supply here, so food stops there instead of reaching 500,
    // and water stops at 0 instead of -300. The last argument decides whether the team display is
    // refreshed.
    Fleet().ChangeWaterAndFood(-500, 400, true);
    EXPECT_EQ(Fleet().totalWater, 0);
    EXPECT_EQ(Fleet().totalFood, 250);
    EXPECT_EQ(teamInfoRefreshes, 1);
    // Without storage both maxima are 0, so even the 250 food already held is lost, not just the
    // 10 being added.
    Fleet().totalStorageNum = 0;
    Fleet().ChangeWaterAndFood(10, 10, false);
    EXPECT_EQ(Fleet().totalWater, 0);
    EXPECT_EQ(Fleet().totalFood, 0);
    EXPECT_EQ(teamInfoRefreshes, 1);
}

TEST_F(FleetTest, DailyUseAndTheDaysTheSuppliesLast) {
    struct Case {
        int64_t crew;
        float lossPer;
        int64_t use;
    };
    // The expected values fit crew * 0.04 * (1.2 - lossPer), cut to a whole number and at least 1:
    // 100 sailors use 4.8, so 4, and with a saving of 0.7 they use 2. The last case gives just
    // under 40, hence 39.
    const std::vector<Case> cases = {
        {10, 0, 1}, {0, 0, 1}, {100, 0, 4}, {100, 0.7f, 2}, {1000, 0.2f, 39}};  // 1.2 - 0.2f is a hair under 1
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crew);
        Fleet().lossPer = c.lossPer;
        EXPECT_EQ(Fleet().getDayFoodLoss(c.crew), c.use);
        EXPECT_EQ(Fleet().getDayWaterLoss(c.crew), c.use);
        Fleet().totalSailorNum = c.crew;
        // An argument of -1 means the fleet's own crew total.
        EXPECT_EQ(Fleet().getDayFoodLoss(-1), c.use);
    }
    Fleet().lossPer = 0;
    Fleet().totalSailorNum = 100;
    Fleet().totalFood = 100;
    Fleet().totalWater = 40;
    // The scarcer supply decides: at 4 a day food lasts 25 days and water 10.
    EXPECT_EQ(Fleet().getLossDay(0, 0), 10);
    Fleet().totalStorageNum = 1000;
    Fleet().updateDayFoodLoss();
    Fleet().updateDayWaterLoss();
    EXPECT_EQ(Fleet().totalFood, 96);
    EXPECT_EQ(Fleet().totalWater, 36);
    // Less than one day's use is left, so the loss stops at 0 instead of going to -1.
    Fleet().totalWater = 3;
    Fleet().updateDayWaterLoss();
    EXPECT_EQ(Fleet().totalWater, 0);
    // Full supplies at share 0.5 of 1000: 250 each, 1 a day for a need of 20, 9 a day for 200 aboard.
    Fleet().sailorNeed = 20;
    Fleet().totalMaxSailorNum = 200;
    EXPECT_EQ(Fleet().GetRemainDayBySailorNeed(0.5f), 250);
    // Days are rounded up: 250 / 9 is 27.8, so a last day on short supplies still counts.
    EXPECT_EQ(Fleet().GetRemainDayBySailorMax(0.5f), 28);
    // The days follow the crew by its daily use, whole units and at least 1: 14 and 30 men both use
    // 1 a day (0.67 and 1.44), so 100 of each at share 0.5 of 400 last 100 days for either; 42 men
    // use 2.
    Fleet().totalStorageNum = 400;
    struct Crew {
        int32_t need;
        int32_t days;
    };
    // 41 men use 1.97, cut to 1, and 42 use 2.02, cut to 2, so one more man halves the days. 63
    // men use 3, and 100 / 3 rounds up to 34.
    for (Crew c : {Crew{14, 100}, Crew{30, 100}, Crew{41, 100}, Crew{42, 50}, Crew{63, 34}}) {
        Fleet().sailorNeed = c.need;
        Fleet().totalMaxSailorNum = c.need;
        EXPECT_EQ(Fleet().GetRemainDayBySailorNeed(0.5f), c.days) << c.need;
        EXPECT_EQ(Fleet().GetRemainDayBySailorMax(0.5f), c.days) << c.need;
    }
}

// ---- cargo ----

TEST_F(FleetTest, CargoStacksByGoodsWithTheMeanPurchasePrice) {
    Fleet().AddGoods(Goods("silk", 30, 40));
    Fleet().AddGoods(Goods("tea", 5, 9));
    // The second lot of silk joins the first line and keeps its place, while the story entry
    // reports the 10 units just added, not the new sum of 40.
    Fleet().AddGoods(Goods("silk", 10, 50));
    ASSERT_EQ(Fleet().remainStorageNum.size(), 2u);
    EXPECT_EQ(Fleet().remainStorageNum[0].id, "silk");
    EXPECT_EQ(Fleet().remainStorageNum[0].num, 40);
    EXPECT_EQ(Fleet().remainStorageNum[0].initialPrice, 43);  // ceil(1700 / 40)
    EXPECT_EQ(stories, (std::vector<std::string>{"11:silk:30", "11:tea:5", "11:silk:10"}));
    EXPECT_TRUE(Fleet().CheckGoods("silk", 40));
    EXPECT_FALSE(Fleet().CheckGoods("silk", 41));
    EXPECT_FALSE(Fleet().CheckGoods("salt", 1));
    EXPECT_EQ(Fleet().GetTotalGoodsNum(), 45);

    // Nothing on either side: the incoming price stands.
    Fleet().AddGoods(Goods("air", 0, 7));
    Fleet().AddGoods(Goods("air", 0, 12));
    EXPECT_EQ(Fleet().remainStorageNum[2].initialPrice, 12);
}

TEST_F(FleetTest, SellingTakesUnitsAndRemovesAnEmptyLine) {
    Fleet().AddGoods(Goods("silk", 10, 40));
    Fleet().AddGoods(Goods("tea", 8, 9));
    struct Step {
        const char* id;
        int num;
        size_t lines;
        std::vector<std::pair<std::string, int>> reported;
    };
    // The steps share one cargo, so their order matters: the first sale leaves 5 tea, which is all
    // that the last step can take and report when it asks for 99.
    const std::vector<Step> steps = {
        {"tea", 3, 2, {{"tea", 3}}},
        {"tea", 0, 2, {}},   // a sale of nothing
        {"tea", -4, 2, {}},  // would add goods
        {"salt", 5, 2, {}},  // not aboard
        {"silk", 10, 1, {{"silk", 10}}},
        {"tea", 99, 0, {{"tea", 5}}},  // more than held empties the line
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.id) + " " + std::to_string(s.num));
        goodsReduced.clear();
        // The result is true even when nothing was sold, so it cannot be used to tell whether
        // goods left the hold.
        EXPECT_TRUE(Fleet().SeilGoods(Goods(s.id, s.num, 0)));
        EXPECT_EQ(Fleet().remainStorageNum.size(), s.lines);
        EXPECT_EQ(goodsReduced, s.reported);
    }
}

// Despite the name, true means that the purchase is allowed. With three kinds aboard, more of a
// kind already held is still accepted and a new kind is not.
TEST_F(FleetTest, AFourthKindOfGoodsIsRefusedToBuyers) {
    for (const char* id : {"a", "b"}) Fleet().AddGoods(Goods(id, 1, 1));
    EXPECT_TRUE(Fleet().IsLimitBuy(Goods("c", 1, 1)));
    Fleet().AddGoods(Goods("c", 1, 1));
    EXPECT_TRUE(Fleet().IsLimitBuy(Goods("b", 1, 1)));
    EXPECT_FALSE(Fleet().IsLimitBuy(Goods("d", 1, 1)));
}
