// Ship stats worked by hand from the fleet tables: every stat of a plain ship, the full model with
// officers, the same with research, desk and figurehead; the desk's hull credit; a ship brought back
// from a save's shape.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "data/fleet/Cannonroom.h"
#include "data/fleet/Sailorroom.h"
#include "data/fleet/Trainingroom.h"
#include "engine/core/Log.h"
#include "tests/data/FleetFixture.h"

namespace {

// Every stat the sea map, the port and the battle read, one row each.
struct Stats {
    int64_t maxHP, hp, armorNum, storage, maxSailorNum, sailorNeed, speed, fightAtk, totalCannonAtk;
    int64_t cannonDist;
    float cannaonGap, cannonKillPer, lossPer, fightUp, cannonUp, hpPer, fightDown, cannonDown;
    int64_t attackNum;
};

void ExpectStats(const Ship& s, const Stats& e) {
    EXPECT_EQ(s.maxHP, e.maxHP) << "maxHP";
    EXPECT_EQ(s.hp, e.hp) << "hp";
    EXPECT_EQ(s.armorNum, e.armorNum) << "armorNum";
    EXPECT_EQ(s.storage, e.storage) << "storage";
    EXPECT_EQ(s.maxSailorNum, e.maxSailorNum) << "maxSailorNum";
    EXPECT_EQ(s.sailorNeed, e.sailorNeed) << "sailorNeed";
    EXPECT_EQ(s.speed, e.speed) << "speed";
    EXPECT_EQ(s.fightAtk, e.fightAtk) << "fightAtk";
    EXPECT_EQ(s.totalCannonAtk, e.totalCannonAtk) << "totalCannonAtk";
    EXPECT_EQ(s.cannonDist, e.cannonDist) << "cannonDist";
    EXPECT_FLOAT_EQ(s.cannaonGap, e.cannaonGap) << "cannaonGap";
    EXPECT_FLOAT_EQ(s.cannonKillPer, e.cannonKillPer) << "cannonKillPer";
    EXPECT_FLOAT_EQ(s.lossPer, e.lossPer) << "lossPer";
    EXPECT_FLOAT_EQ(s.fightUp, e.fightUp) << "fightUp";
    EXPECT_FLOAT_EQ(s.cannonUp, e.cannonUp) << "cannonUp";
    EXPECT_FLOAT_EQ(s.hpPer, e.hpPer) << "hpPer";
    EXPECT_FLOAT_EQ(s.fightDown, e.fightDown) << "fightDown";
    EXPECT_FLOAT_EQ(s.cannonDown, e.cannonDown) << "cannonDown";
    EXPECT_EQ(s.attackNum, e.attackNum) << "attackNum";
}

}  // namespace

class FullModelTest : public FleetTest {
protected:
    // "t_full": captain, hold, two crew rooms, engine, two gun decks, galley, war and training
    // rooms, figurehead, desk, ancestor room; every sailor room crewed by a 300-stat officer.
    ShipPtr CrewedFullModel() {
        ShipPtr ship = Join("t_full");
        ship->sailorNum = 100;
        for (auto [kind, nth] : std::vector<std::pair<RoomTypeId, int>>{{RoomTypeId::captain, 0},
                                                                        {RoomTypeId::sailorroom, 0},
                                                                        {RoomTypeId::sailorroom, 1},
                                                                        {RoomTypeId::engineroom, 0},
                                                                        {RoomTypeId::cannonroom, 0},
                                                                        {RoomTypeId::cannonroom, 1},
                                                                        {RoomTypeId::kitchen, 0},
                                                                        {RoomTypeId::warroom, 0},
                                                                        {RoomTypeId::trainingroom, 0}})
            Seat("s_300", ship, kind, nth);
        return ship;
    }
};

TEST_F(FullModelTest, HandWorkedStatsOfANewShipTheFullModelAndTheSameWithResearchDeskAndFigurehead) {
    // A new full model, nobody aboard: hull 380 + 20, armour 10 + 1, hold 1000, crew 50 + 50, need
    // 2 x 10, engine 3, no cannon, no melee.
    ShipPtr bare = Ship::Create("t_full");
    ASSERT_TRUE(bare);
    ExpectStats(*bare, {400, 400, 11, 1000, 100, 20, 3, 0, 0, 0, 0, 0.015f, 0, 0, 0, 0, 0, 0, 400});

    // Officers of 300: captain factors 10 and 20, crew rooms 10 each, engine 1.4 x 5 + 0.5, gun
    // decks 14 each with the default cannon, galley 0.2, war room 0.1/0.2, training 0.1/0.05.
    // Melee ((11 - 1) x 0.6 + 1) x 10 = 70; cannon 21 x 28 = 588; strength 400 + 100 + 474 x 70 + 79 x 588.
    ShipPtr ship = CrewedFullModel();
    ExpectStats(
        *ship, {400, 400, 11, 1000, 100, 20, 7, 70, 588, 300, 1500, 0.02f, 0.2f, 0.1f, 0.1f, 0.05f, 0.1f, 0.2f, 80132});

    // Research of kinds 1, 3, 4, 5, 6, 8 (T = 1.1, hull 1.05), desk of hull 100 and armour 5,
    // figurehead 0.5 / 0.25, an ancestor item. Hull trunc(1.05 x 400) = 419 (single precision) plus
    // trunc(1.05 x 100) = 104; the desk's bonus is credited once: 400 + 104. Armour trunc(1.1 x 16),
    // hold 1100, melee ((1.25 x 11 x 1.1 - 1) x 0.6 + 1) x 10 = 94.75, cannon trunc(1.1 x 1.5 x 588).
    Learn({"hp_05", "store_10", "amor_10", "fight_10", "cannon_10", "loss_10"});
    RoomOf(ship, RoomTypeId::desk)->equip = std::make_shared<Equip>("d_100");
    RoomOf(ship, RoomTypeId::figurehead)->equip = std::make_shared<Equip>("f_head");
    RoomOf(ship, RoomTypeId::ancestorEquip)->equip = std::make_shared<Equip>("equip_anc");
    Fleet().UpdateData(false);
    ExpectStats(*ship, {523, 504, 17, 1100, 100, 20, 7, 94, 970, 300, 1500, 0.02f, 0.22f, 0.1f, 0.1f, 0.05f, 0.1f, 0.2f,
                        504 + 100 + 474 * 94 + 79 * 970});
    ASSERT_EQ(ship->ancesterEquipList.size(), 1u);
    EXPECT_EQ(ship->ancesterEquipList[0]->equipId, "equip_anc");
    EXPECT_EQ(ship->EquipAddHp, 100);

    // Refreshing again changes nothing.
    Fleet().UpdateData(false);
    EXPECT_EQ(ship->hp, 504);
    EXPECT_EQ(ship->attackNum, 504 + 100 + 474 * 94 + 79 * 970);
}

TEST_F(FleetTest, StrengthAddsHullCrewAndWeightedAttacks) {
    // Hull 980 + 20; 50 aboard; crew room at level 2 (rmatk 3): (0.2 + 0.8) x 50 x 0.1 x 4 = 20;
    // gun deck with a cannon of c_atk 30.9 and a gunner of fp 180: 30 x (0.6 + 0.4) = 30.
    ShipPtr ship = Join("t_attack");
    ship->sailorNum = 50;
    ASSERT_TRUE(RoomOf(ship, RoomTypeId::sailorroom)->InitLv(2));
    RoomOf(ship, RoomTypeId::cannonroom)->equip = std::make_shared<Equip>("c_big");
    Seat("s_300", ship, RoomTypeId::sailorroom);
    Seat("s_fp180", ship, RoomTypeId::cannonroom);
    EXPECT_EQ(ship->hp, 1000);
    EXPECT_EQ(ship->fightAtk, 20);
    EXPECT_EQ(ship->totalCannonAtk, 30);
    EXPECT_EQ(ship->attackNum, 12900);
    // The cannon's range and interval are truncated, its kill rate kept as read.
    EXPECT_EQ(ship->cannonDist, 400);
    EXPECT_EQ(ship->cannaonGap, 1200.0f);
    EXPECT_FLOAT_EQ(ship->cannonKillPer, 0.03f);
}

TEST_F(FleetTest, CrewRoomsGiveTheCeilingOfTheirMeanMeleeAttack) {
    struct Case {
        const char *first, *second;
        int64_t expected;
    };
    // 10.2 and 11 give ceil(10.6); 10.2 and 10 give ceil(10.1).
    const std::vector<Case> cases = {{"s_lp330", "s_lp450", 11}, {"s_lp330", "s_300", 11}, {"s_300", "s_300", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " + " + c.second);
        Grid::userData = std::make_shared<UserData>();
        ShipPtr ship = Join("t_crew");
        ship->sailorNum = 100;
        Seat(c.first, ship, RoomTypeId::sailorroom, 0);
        Seat(c.second, ship, RoomTypeId::sailorroom, 1);
        EXPECT_EQ(ship->fightAtk, c.expected);
    }
}

TEST_F(FleetTest, CannonRoomWithoutItsGunnerAddsNothingAndKeepsTheLastCannonValues) {
    ShipPtr ship = Join("t_cannon");
    EXPECT_EQ(ship->totalCannonAtk, 0);
    EXPECT_EQ(ship->cannonDist, 0);
    EXPECT_FLOAT_EQ(ship->cannonKillPer, 0.015f);
    SailorPtr gunner = Seat("s_300", ship, RoomTypeId::cannonroom);
    EXPECT_EQ(ship->totalCannonAtk, 14);
    User().RemoveSailorFromRoom(gunner->UUID);
    EXPECT_EQ(ship->totalCannonAtk, 0);
    EXPECT_EQ(ship->cannonDist, 300);
    EXPECT_EQ(ship->cannaonGap, 1500.0f);
    EXPECT_FLOAT_EQ(ship->cannonKillPer, 0.02f);
}

TEST_F(FleetTest, DeskBonusRepairsTheHullOnceAndRemovingItOnlyLowersTheMaximum) {
    ShipPtr ship = Join("t_desk");  // hull 480 + 20
    RoomPtr desk = RoomOf(ship, RoomTypeId::desk);
    EXPECT_EQ(ship->maxHP, 500);
    ship->hp = 300;
    struct Step {
        const char* what;
        const char* item;  // nullptr: take the item off
        int64_t maxHP, hp;
    };
    const std::vector<Step> steps = {
        {"fit bonus 100", "d_100", 600, 400},     {"refresh again", "d_100", 600, 400},
        {"swap to bonus 150", "d_150", 650, 450}, {"take it off", nullptr, 500, 450},
        {"refresh again", nullptr, 500, 450},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        bool same = desk->equip && s.item && desk->equip->equipId == s.item;
        if (!same) desk->equip = s.item ? std::make_shared<Equip>(s.item) : nullptr;
        Fleet().UpdateData(false);
        EXPECT_EQ(ship->maxHP, s.maxHP);
        EXPECT_EQ(ship->hp, s.hp);
    }
    // A new ship with a desk item starts at its full hull.
    ShipPtr fresh = Ship::Create("t_desk");
    fresh->rooms[0]->equip = std::make_shared<Equip>("d_100");
    fresh->hp = -1;
    EXPECT_TRUE(fresh->RefreshParameters());
    EXPECT_EQ(fresh->hp, 600);
    EXPECT_EQ(fresh->armorNum, 6);  // amr 0 + desk 5 + level 1
}

TEST_F(FleetTest, LevelUpRaisesTheHullAndRepairsIt) {
    ShipPtr ship = Join("t_hull");
    ship->hp = 10;
    ship->LvUp();
    EXPECT_EQ(ship->lv, 2);
    EXPECT_EQ(ship->maxHP, 100);  // level rows all add 20
    EXPECT_EQ(ship->hp, 100);
    EXPECT_EQ(ship->armorNum, 2);
}

TEST_F(FleetTest, CaptainLookupsGoThroughTheFirstCaptainRoom) {
    ShipPtr ship = Join("t_rooms");
    EXPECT_EQ(ship->GetCaptain(), "");
    EXPECT_EQ(ship->GetCap(), nullptr);
    EXPECT_FALSE(ship->GetSkill());
    EXPECT_TRUE(ship->ExistRoomNotHaveSailor());
    SailorPtr cap = Seat("s_300", ship, RoomTypeId::captain);
    EXPECT_EQ(ship->GetCaptain(), cap->UUID);
    EXPECT_EQ(ship->GetCap(), cap);
    ASSERT_TRUE(ship->GetSkill());
    EXPECT_EQ(ship->GetSkill()->id, "sk1");
    EXPECT_EQ(ship->GetCapName(), "Tid_s_s_300");
    EXPECT_EQ(ship->GetCapIcon(), "icon_s_300");

    BattleSceneInitData::testFlag = true;
    EXPECT_EQ(ship->GetCapName(), "测试船长");
    ship->SetTestSkill("sk1");
    ASSERT_TRUE(ship->testSkill);
    EXPECT_EQ(ship->GetSkill()->id, "sk1");
    BattleSceneInitData::testFlag = false;
    eng::LogCapture log;
    ship->SetTestSkill("sk1");
    EXPECT_TRUE(log.Contains("非测试模式下，不能进行此操作"));

    // Figurehead, hold, desk and ancestor room need nobody.
    EXPECT_FALSE(Ship::Create("t_hull")->ExistRoomNotHaveSailor());
    EXPECT_TRUE(Ship::Create("t_engine")->ExistRoomNotHaveSailor());
}

TEST_F(FleetTest, AncestorItemGoesIntoTheFirstEmptyAncestorRoom) {
    ShipPtr ship = Join("t_full");
    ship->AddAncesterEquip("anc");
    EXPECT_EQ(RoomOf(ship, RoomTypeId::ancestorEquip)->equip->equipId, "equip_anc");
    EXPECT_EQ(ship->ancesterEquipList.size(), 1u);
    ShipPtr none = Join("t_hull");
    none->AddAncesterEquip("anc");  // no such room: nothing happens
    EXPECT_TRUE(none->ancesterEquipList.empty());
}

TEST_F(FleetTest, BrokenRowsAbandonTheBuildOrRefreshAndKeepEveryValue) {
    {
        eng::LogCapture log;
        EXPECT_EQ(Ship::Create("no_such_ship"), nullptr);
        EXPECT_TRUE(log.Contains("table \"ship\" row \"no_such_ship\""));
    }
    {
        eng::LogCapture log;
        EXPECT_EQ(Ship::Create("t_norank"), nullptr);  // no "upgradego" row for its grade
        EXPECT_TRUE(log.Contains("table \"upgradego\""));
        EXPECT_TRUE(log.Contains("rank \"Z\""));
    }
    {
        // Cabin types that are no room kind are skipped; the rooms hold no empty entry.
        eng::LogCapture log;
        ShipPtr odd = Ship::Create("t_odd");
        ASSERT_TRUE(odd);
        ASSERT_EQ(odd->rooms.size(), 2u);
        EXPECT_EQ(odd->rooms[0]->roomTypeId, RoomTypeId::captain);
        EXPECT_EQ(odd->rooms[1]->roomTypeId, RoomTypeId::warehouse);
        EXPECT_TRUE(log.Contains("\"2699\" is no room kind"));
        EXPECT_TRUE(log.Contains("\" 2602\" is no room kind"));
    }
    // An engine without "e_sp", crewed: the refresh stops and nothing moves, the other ship of
    // the fleet still refreshes.
    ShipPtr good = Join("t_hull");
    ShipPtr ship = Join("t_noesp");
    ship->sailorNum = 10;
    {
        eng::LogCapture log;
        Seat("s_300", ship, RoomTypeId::engineroom);
        EXPECT_TRUE(log.Contains("table \"equip\" row \"e_noesp\" column \"e_status\": no \"e_sp\""));
    }
    EXPECT_EQ(ship->speed, 3);
    EXPECT_EQ(ship->maxHP, 100);
    good->hp = 50;
    Learn({"hp_05"});
    Fleet().UpdateData(false);
    EXPECT_EQ(good->maxHP, 104);
    EXPECT_EQ(ship->maxHP, 100) << "kept";
    EXPECT_EQ(Fleet().totalMaxHP, 204);

    // A gunner whose star row is missing: the gun deck keeps its last values.
    ShipPtr guns = Ship::Create("t_cannon");
    Grid::userData->sailorBag.push_back(Sailor::Create("s_300"));
    SailorPtr s = Grid::userData->sailorBag.back();
    s->roomType = RoomTypeId::cannonroom;
    guns->rooms[0]->sailorId = s->UUID;
    ASSERT_TRUE(guns->RefreshParameters());
    EXPECT_EQ(guns->totalCannonAtk, 14);
    s->star = 9;
    EXPECT_FALSE(guns->RefreshParameters());
    EXPECT_EQ(guns->totalCannonAtk, 14);
    EXPECT_FLOAT_EQ(As<Cannonroom>(guns->rooms[0]).cannonAtk, 14.0f);
}

TEST_F(FleetTest, AbsurdTableNumbersAreClampedNotUndefined) {
    eng::LogCapture log;
    ShipPtr ship = Ship::Create("t_big");  // hull "1e30"
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->maxHP, INT64_MAX);
    EXPECT_EQ(ship->hp, INT64_MAX);
    EXPECT_EQ(ship->attackNum, INT64_MAX);
    EXPECT_TRUE(log.Contains("does not fit its integer field"));
}

// A fleet put into the shape a read save has (rows holding only their ids, plain rooms with their
// saved items) comes back with the same stats.
TEST_F(FullModelTest, ASavedFleetRebuildsItsRoomsAndItsStats) {
    AllowShips(3);
    ShipPtr full = CrewedFullModel();
    RoomOf(full, RoomTypeId::cannonroom, 1)->equip = std::make_shared<Equip>("c_big");
    RoomOf(full, RoomTypeId::desk)->equip = std::make_shared<Equip>("d_150");
    ASSERT_TRUE(RoomOf(full, RoomTypeId::engineroom)->InitLv(3));
    ShipPtr other = Join("t_attack");
    other->sailorNum = 40;
    Seat("s_auto", other, RoomTypeId::sailorroom);
    Learn({"hp_05", "cannon_10"});
    Fleet().ultimateShipIndex = 1;
    Fleet().UpdateData(false);

    auto saved = std::make_shared<UserData>();
    for (const SailorPtr& s : User().sailorBag) {
        auto copy = std::make_shared<Sailor>();
        copy->roomType = s->roomType;
        copy->sailorConf.id = s->sailorConf.id;
        copy->lv = s->lv;
        copy->star = s->star;
        copy->UUID = s->UUID;
        ASSERT_TRUE(copy->sailorConf.InitSailorConf());  // as Expand refills it
        saved->sailorBag.push_back(copy);
    }
    saved->schoolScience = User().schoolScience;
    saved->characterSkill.characterSkillsLearned = User().characterSkill.characterSkillsLearned;
    for (const ShipPtr& s : Fleet().ships) {
        // Every saved member comes back; the row with its id and room count only.
        auto copy = std::make_shared<Ship>();
        copy->speed = s->speed;
        copy->armorNum = s->armorNum;
        copy->hp = s->hp;
        copy->maxHP = s->maxHP;
        copy->sailorNeed = s->sailorNeed;
        copy->sailorNum = s->sailorNum;
        copy->maxSailorNum = s->maxSailorNum;
        copy->storage = s->storage;
        copy->totalCannonAtk = s->totalCannonAtk;
        copy->cannaonGap = s->cannaonGap;
        copy->cannonDist = s->cannonDist;
        copy->cannonKillPer = s->cannonKillPer;
        copy->fightAtk = s->fightAtk;
        copy->attackNum = s->attackNum;
        copy->lossPer = s->lossPer;
        copy->fightUp = s->fightUp;
        copy->cannonUp = s->cannonUp;
        copy->hpPer = s->hpPer;
        copy->fightDown = s->fightDown;
        copy->cannonDown = s->cannonDown;
        copy->location = s->location;
        copy->index = s->index;
        copy->lv = s->lv;
        copy->UUID = s->UUID;
        copy->EquipAddHp = s->EquipAddHp;
        copy->shipConf.id = s->shipConf.id;
        copy->shipConf.cabinnum = s->shipConf.cabinnum;
        for (const RoomPtr& r : s->rooms) {
            auto plain = std::make_shared<Room>(*r);  // the base fields alone
            if (r->equip) plain->equip = std::make_shared<Equip>(*r->equip);
            copy->rooms.push_back(plain);
        }
        saved->team.ships.push_back(copy);
    }
    saved->team.ultimateShipIndex = 1;

    std::shared_ptr<UserData> original = Grid::userData;
    Grid::userData = saved;
    for (const ShipPtr& s : saved->team.ships) ASSERT_TRUE(s->ReBuildRoom());
    saved->team.UpdateData(false);

    ASSERT_EQ(saved->team.ships.size(), original->team.ships.size());
    for (size_t i = 0; i < saved->team.ships.size(); ++i) {
        SCOPED_TRACE("ship " + std::to_string(i));
        const Ship& a = *original->team.ships[i];
        const Ship& b = *saved->team.ships[i];
        ExpectStats(b, {a.maxHP, a.hp, a.armorNum, a.storage, a.maxSailorNum, a.sailorNeed, a.speed, a.fightAtk,
                        a.totalCannonAtk, a.cannonDist, a.cannaonGap, a.cannonKillPer, a.lossPer, a.fightUp, a.cannonUp,
                        a.hpPer, a.fightDown, a.cannonDown, a.attackNum});
        ASSERT_EQ(b.rooms.size(), a.rooms.size());
        for (size_t r = 0; r < a.rooms.size(); ++r) {
            EXPECT_EQ(typeid(*b.rooms[r]), typeid(*a.rooms[r]));
            EXPECT_EQ(b.rooms[r]->lv, a.rooms[r]->lv);
            EXPECT_EQ(b.rooms[r]->sailorId, a.rooms[r]->sailorId);
            EXPECT_EQ(b.rooms[r]->equip ? b.rooms[r]->equip->UUID : "",
                      a.rooms[r]->equip ? a.rooms[r]->equip->UUID : "");
        }
    }
    EXPECT_TRUE(saved->team.ships[0]->shipConf.isDeal);
    EXPECT_EQ(saved->team.totalFightNum, original->team.totalFightNum);
    EXPECT_EQ(saved->team.speed, original->team.speed);

    // A saved room of no known kind is dropped with an error line.
    auto odd = std::make_shared<Ship>();
    odd->shipConf.id = "t_hull";
    odd->rooms.push_back(std::make_shared<Room>());
    odd->rooms.back()->roomTypeId = static_cast<RoomTypeId>(2699);
    eng::LogCapture log;
    EXPECT_TRUE(odd->ReBuildRoom());
    EXPECT_TRUE(odd->rooms.empty());
    EXPECT_TRUE(log.Contains("is no room kind, dropped"));
}
