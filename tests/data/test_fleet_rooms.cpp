// Sailors, equipment items and room stats, over the hand-checkable fleet tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/fleet/Cannonroom.h"
#include "data/fleet/Captain.h"
#include "data/fleet/Engineroom.h"
#include "data/fleet/Kitchen.h"
#include "data/fleet/RoomBuilder.h"
#include "data/fleet/Sailorroom.h"
#include "data/fleet/Trainingroom.h"
#include "data/fleet/Warehouse.h"
#include "engine/core/Log.h"
#include "tests/data/FleetFixture.h"

// Checks sailors, equipment items, rooms and research against small tables whose results can be
// worked by hand. In the room tests Join puts a ship into the fleet, Seat gives a room its sailor,
// a refresh carries the sailor's skills into the room's stats, and the test reads them through the
// room's own class. Player, fleet and research are shared through Grid::userData, so loops that
// change them clear or replace that state between cases. Failures are checked too: a missing row
// gives a null pointer or false, and earlier values stay.
TEST_F(FleetTest, PrecisionPinsWhereFloatAndDoubleDiffer) {
    struct Pin {
        const char* what;
        std::function<int64_t()> value;
        int64_t expected;
    };
    auto skill = [](const char* row, int lv, int star) {
        // The inner lambda captures by value because it runs after the outer one has returned. The
        // first pin gives 10 + 0.7 x 5 + 0.5 = 14, right on the edge: 0.7 as a float is slightly
        // low, and widened to double it would truncate to 13.
        return [=] { return static_cast<int64_t>(Hire(row, lv, star)->GetSailSkill("lp")); };
    };
    auto hull = [](const char* row) {
        return [=] {
            // The research has to be learned before the ship is created, since the hull is worked
            // out during creation.
            Learn({"hp_05"});
            return Ship::Create(row)->maxHP;
        };
    };
    auto supply = [](bool water) {
        return [=] {
            Fleet().maxSupplyPercent = 0.7f;
            Fleet().totalStorageNum = 1000;
            return water ? Fleet().getMaxWaterNum(-1) : Fleet().getMaxFoodNum(-1);
        };
    };
    const std::vector<Pin> pins = {
        {"statusper 1, lp 10, lplvup 0.7, level 5 (float fields in double give 13)", skill("s_pin1", 5, 1), 14},
        {"statusper 1.25, lp 12, lplvup 1.2, level 9 (all double gives 28)", skill("s_pin2", 9, 2), 29},
        {"hull 100 with research 6 of 0.05 (all double gives 105)", hull("t_hull"), 104},
        {"hull 1000 with research 6 of 0.05 (the double product gives 1049)", hull("t_hull1000"), 1050},
        {"food at share 0.7 of 1000 (the double product gives 349)", supply(false), 350},
        {"water at share 0.7 of 1000", supply(true), 350},
    };
    for (const Pin& p : pins) {
        SCOPED_TRACE(p.what);
        // The hull pins leave "hp_05" in the shared bag; without this the next pin would start
        // with it already learned.
        User().schoolScience.scienceBag.clear();
        EXPECT_EQ(p.value(), p.expected);
    }
}

TEST_F(FleetTest, SailingStatsRoundHalfUpPerStarAndType) {
    struct Case {
        const char* row;
        int lv, star;
        const char* type;
        int32_t expected;
    };
    // "s_300" gains nothing from levels here, so level 7 still gives 300, and six stars multiply
    // that by 2.5 to 750. A name that is no stat gives 0.
    const std::vector<Case> cases = {
        {"s_lp20", 4, 3, "lp", 45},  // 1.5 x (20 + 2.5 x 4) + 0.5
        {"s_lp20", 4, 2, "lp", 38},  // 1.25 x 30 = 37.5, rounded up
        {"s_300", 7, 1, "sa", 300}, {"s_300", 1, 6, "kl", 750}, {"s_300", 1, 1, "hp", 0},  // no such stat
        {"s_300", 1, 1, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.type + " star " + std::to_string(c.star));
        EXPECT_EQ(Hire(c.row, c.lv, c.star)->GetSailSkill(c.type), c.expected);
    }
    // The star-up preview reads the next star's factor.
    EXPECT_EQ(Hire("s_lp20", 4, 2)->GetNextStarSkill("lp"), 45);
}

// Equality goes by row for ordinary sailors and by UUID for row "1170", so a search with Equals
// can find a different sailor of the same row. Use the UUID where one particular sailor is meant.
TEST_F(FleetTest, SailorsAreEqualByRowExceptTheCloneRow) {
    SailorPtr a = Hire("s_300"), b = Hire("s_300"), c = Hire("s_0");
    SailorPtr x = Hire("1170"), y = Hire("1170");
    EXPECT_NE(a->UUID, b->UUID);
    EXPECT_TRUE(a->Equals(*b)) << "same row, different UUIDs";
    EXPECT_FALSE(a->Equals(*c));
    EXPECT_FALSE(x->Equals(*y)) << "two 1170s are told apart by UUID";
    EXPECT_TRUE(x->Equals(*x));
    EXPECT_FALSE(a->Equals(*x));

    Equip e1("1615"), e2("1615");
    EXPECT_FALSE(e1.Equals(e2)) << "two items of one row are two items";
    EXPECT_TRUE(e1.Equals(e1));
}

TEST_F(FleetTest, NewSailorReadsItsLimitsAndKnowsNoRoom) {
    SailorPtr s = Hire("s_300");
    EXPECT_EQ(s->lv, 1);
    EXPECT_EQ(s->star, 1);
    EXPECT_EQ(s->exp, 0);
    EXPECT_EQ(s->lvMax, 10);
    EXPECT_EQ(s->expMax, 100);
    // Writing star and lv leaves both limits as they were until RefreshLimit reads them again: at
    // star 3 and level 12 they go from 10 and 100 to 20 and 1200.
    s->star = 3;
    s->lv = 12;
    EXPECT_TRUE(s->RefreshLimit());
    EXPECT_EQ(s->lvMax, 20);
    EXPECT_EQ(s->expMax, 1200);
    EXPECT_EQ(s->GetShipIndex(), -1);
    EXPECT_EQ(s->GetRoom(), nullptr);
    EXPECT_EQ(s->GetRoomName(), "");

    // A star the table lacks: one error line, the limits kept.
    eng::LogCapture log;
    s->star = 7;
    EXPECT_FALSE(s->RefreshLimit());
    EXPECT_EQ(s->lvMax, 20);
    EXPECT_TRUE(log.Contains("table \"sailorrankup\" row \"7\""));
    EXPECT_EQ(Sailor::Create("no_such_sailor"), nullptr);
    EXPECT_EQ(Sailor::Create("s_bad"), nullptr);
}

TEST_F(FleetTest, SeatedSailorFindsItsShipAndRoom) {
    Join("t_hull");
    ShipPtr ship = Join("t_rooms");
    SailorPtr cook = Seat("s_0", ship, RoomTypeId::kitchen);
    EXPECT_EQ(cook->roomType, RoomTypeId::kitchen);
    EXPECT_EQ(cook->GetShipIndex(), 1);
    EXPECT_EQ(cook->GetRoom(), RoomOf(ship, RoomTypeId::kitchen));
    EXPECT_EQ(cook->GetRoomName(), "厨房");
    EXPECT_EQ(User().GetSailorLv(cook->UUID), 1);
    EXPECT_EQ(User().GetSailorLv("nobody"), 0);

    // The link is held twice, as roomType in the sailor and as sailorId in the room. Removal has
    // to clear both, and the ship index then falls back to -1.
    User().RemoveSailorFromRoom(cook->UUID);
    EXPECT_EQ(cook->roomType, RoomTypeId::none);
    EXPECT_EQ(RoomOf(ship, RoomTypeId::kitchen)->sailorId, "");
    EXPECT_EQ(cook->GetShipIndex(), -1);
}

TEST_F(FleetTest, EquipmentKeepsItsRowAndRereadsAMissingOne) {
    Equip e("c_big");
    ASSERT_TRUE(e.equipConf);
    EXPECT_FALSE(e.UUID.empty());
    EXPECT_EQ(e.equipId, "c_big");
    Equip saved;  // as a save holds it without its row
    saved.equipId = "c_big";
    saved.UUID = "u1";
    ASSERT_NE(saved.GetConf(), nullptr);
    EXPECT_EQ(saved.GetConf()->e_status.at("c_sp"), 1200.5f);

    eng::LogCapture log;
    Equip empty;
    EXPECT_EQ(empty.GetConf(), nullptr);
    EXPECT_TRUE(log.Contains("出现错误，装备ID为空"));
}

TEST_F(FleetTest, RoomBuilderMakesTheElevenKindsAtLevelOne) {
    ShipPtr ship = Ship::Create("t_engine");
    ASSERT_TRUE(ship);
    for (int code = 2601; code <= 2611; ++code) {
        SCOPED_TRACE(code);
        RoomPtr room = RoomBuilder::Build(std::to_string(code), *ship);
        ASSERT_TRUE(room);
        EXPECT_EQ(static_cast<int>(room->roomTypeId), code);
        EXPECT_EQ(room->lv, 1);
    }
    // The code must match exactly. A lenient parser such as strtol would accept the leading space
    // and the plus sign and read both as 2601.
    for (const char* other : {"2600", "2612", "0", "", " 2601", "+2601", "abc"})
        EXPECT_EQ(RoomBuilder::Build(other, *ship), nullptr) << other;

    // Starting items: the ship's engine, the default cannon; the others start empty.
    ASSERT_TRUE(RoomBuilder::Build("2604", *ship)->equip);
    EXPECT_EQ(RoomBuilder::Build("2604", *ship)->equip->equipId, "e_engine");
    EXPECT_EQ(RoomBuilder::Build("2605", *ship)->equip->equipId, "1615");
    EXPECT_EQ(RoomBuilder::Build("2601", *ship)->equip, nullptr);

    // The level row: shared columns and the kind's own.
    RoomPtr store = RoomBuilder::Build("2602", *ship);
    EXPECT_EQ(store->roomname, "Tid_room_warehouse");
    EXPECT_EQ(store->upgradegold, 500);
    EXPECT_EQ(store->material.size(), 2u);
    EXPECT_EQ(store->material.at("m1"), 1);
    EXPECT_EQ(As<Warehouse>(store).storage, 1000);
}

TEST_F(FleetTest, LevelAboveEightChangesNothingAndAMissingRowKeepsTheRoom) {
    ShipPtr ship = Ship::Create("t_engine");
    RoomPtr engine = RoomBuilder::Build("2604", *ship);
    ASSERT_TRUE(engine->InitLv(8));
    EXPECT_EQ(engine->lv, 8);
    EXPECT_FLOAT_EQ(As<Engineroom>(engine).rsp, 0.7f);
    EXPECT_TRUE(engine->material.empty());
    // A level above 8 counts as success without a change, so a true result does not prove that the
    // level went up; compare lv to find out.
    EXPECT_TRUE(engine->InitLv(9));
    EXPECT_EQ(engine->lv, 8);
    EXPECT_FLOAT_EQ(As<Engineroom>(engine).rsp, 0.7f);
    EXPECT_EQ(engine->upgradegold, 4000);

    eng::LogCapture log;
    EXPECT_FALSE(engine->InitLv(0));
    EXPECT_EQ(engine->lv, 8);
    EXPECT_TRUE(log.Contains("table \"engineroom\" row \"0\""));
}

// One room per case, on a one-room ship in the fleet with the crew aboard set first.
TEST_F(FleetTest, RoomStatsFromTheirSailorCrewAndItem) {
    struct Case {
        const char* what;
        const char* ship;
        RoomTypeId kind;
        const char* sailor;  // nullptr: nobody
        int64_t crew;
        std::function<float(const RoomPtr&)> stat;
        float expected;
    };
    auto speed = [](const RoomPtr& r) { return As<Engineroom>(r).speed; };
    // With "s_300" and a full crew the engine gives 1.4 x 5 + 0.5 = 7.5. Half the crew halves the
    // product but not the 0.5: 3.5 + 0.5 = 4. A crew beyond the need counts as full, and a need of
    // 0 counts as met. With sa 0 the product keeps 0.6 of its size: 4.2 + 0.5 = 4.7. In the crew
    // room lp 330 gives a factor of 1.02, so 1.02 x 100 x 0.1 = 10.2.
    const std::vector<Case> cases = {
        {"engine without a sailor", "t_engine", RoomTypeId::engineroom, nullptr, 10, speed, 3.0f},
        {"engine, half the crew it needs", "t_engine", RoomTypeId::engineroom, "s_300", 5, speed, 4.0f},
        {"engine, full crew", "t_engine", RoomTypeId::engineroom, "s_300", 10, speed, 7.5f},
        {"engine, more crew than needed", "t_engine", RoomTypeId::engineroom, "s_300", 30, speed, 7.5f},
        {"engine, sailor of sa 0", "t_engine", RoomTypeId::engineroom, "s_0", 10, speed, 4.7f},
        {"engine on a ship that needs no crew", "t_nominsn", RoomTypeId::engineroom, "s_300", 0, speed, 7.5f},
        {"captain lp 300, cratk 10", "t_rooms", RoomTypeId::captain, "s_300", 0,
         [](const RoomPtr& r) { return As<Captain>(r).fightAtkAdd; }, 10.0f},
        {"captain fp 300, ccatk 20", "t_rooms", RoomTypeId::captain, "s_300", 0,
         [](const RoomPtr& r) { return As<Captain>(r).cannonAtkAdd; }, 20.0f},
        {"captain's room skill key 9", "t_rooms", RoomTypeId::captain, "s_auto", 0,
         [](const RoomPtr& r) { return As<Captain>(r).fightAtkAdd; }, 7.0f * 1.1f},
        {"kitchen kl 0, consume 0.2", "t_rooms", RoomTypeId::kitchen, "s_0", 0,
         [](const RoomPtr& r) { return As<Kitchen>(r).lossPer; }, 0.1f},
        {"kitchen without a cook", "t_rooms", RoomTypeId::kitchen, nullptr, 0,
         [](const RoomPtr& r) { return As<Kitchen>(r).lossPer; }, 0.0f},
        {"crew room lp 300, 100 aboard", "t_one", RoomTypeId::sailorroom, "s_300", 100,
         [](const RoomPtr& r) { return As<Sailorroom>(r).fightAtk; }, 10.0f},
        {"crew room lp 330, 100 aboard", "t_one", RoomTypeId::sailorroom, "s_lp330", 100,
         [](const RoomPtr& r) { return As<Sailorroom>(r).fightAtk; }, 10.2f},
        {"gun deck without a gunner", "t_cannon", RoomTypeId::cannonroom, nullptr, 0,
         [](const RoomPtr& r) { return As<Cannonroom>(r).cannonAtk; }, 0.0f},
        {"gun deck fp 300, default cannon", "t_cannon", RoomTypeId::cannonroom, "s_300", 0,
         [](const RoomPtr& r) { return As<Cannonroom>(r).cannonAtk; }, 14.0f},
        {"training room lp 300", "t_rooms", RoomTypeId::trainingroom, "s_300", 0,
         [](const RoomPtr& r) { return As<Trainingroom>(r).hpPer; }, 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new player state for each case keeps the ships and sailors of the last case out of
        // this one.
        Grid::userData = std::make_shared<UserData>();
        ShipPtr ship = Join(c.ship);
        ship->sailorNum = c.crew;
        if (c.sailor) Seat(c.sailor, ship, c.kind);
        // sailorNum is a plain field, so setting it recomputes nothing. Seating refreshes the
        // stats, but in the cases without a sailor it takes this call.
        Fleet().UpdateData(false);
        EXPECT_FLOAT_EQ(c.stat(RoomOf(ship, c.kind)), c.expected);
    }
}

TEST_F(FleetTest, TrainingRoomKeepsItsCannonSkillBonusWhenItsSailorLeaves) {
    ShipPtr ship = Join("t_rooms");
    SailorPtr s = Seat("s_auto", ship, RoomTypeId::trainingroom);
    auto& room = As<Trainingroom>(RoomOf(ship, RoomTypeId::trainingroom));
    EXPECT_FLOAT_EQ(room.canSkillAdd, 0.11f);  // "21" x level 1 + "22"
    EXPECT_FLOAT_EQ(room.skillAdd, 0.11f);
    EXPECT_GT(room.fightUp, 0);
    User().RemoveSailorFromRoom(s->UUID);
    // canSkillAdd outlives the sailor while skillAdd, which had the same value, goes back to 0, so
    // the two fields are not interchangeable.
    EXPECT_FLOAT_EQ(room.canSkillAdd, 0.11f);
    for (float v : {room.fightUp, room.hpPer, room.cannonUp, room.skillAdd, room.sailSkill}) EXPECT_EQ(v, 0.0f);
}

TEST_F(FleetTest, ARoomNamingNobodyIsClearedAtTheNextRefresh) {
    ShipPtr ship = Join("t_rooms");
    RoomPtr kitchen = RoomOf(ship, RoomTypeId::kitchen);
    kitchen->sailorId = "gone";
    // A name with no sailor behind it is not an error: the refresh clears it, works the room out
    // as empty and still returns true.
    EXPECT_TRUE(ship->RefreshParameters());
    EXPECT_EQ(kitchen->sailorId, "");
    EXPECT_EQ(As<Kitchen>(kitchen).lossPer, 0.0f);

    // A sailor let go (no room kind) drops out before the room counts them.
    SailorPtr s = Seat("s_300", ship, RoomTypeId::captain);
    // Only the sailor's side of the link is cut here. The refresh must notice the mismatch and
    // clear the room's side, or the captain's bonus would remain.
    s->roomType = RoomTypeId::none;
    EXPECT_TRUE(ship->RefreshParameters());
    EXPECT_EQ(RoomOf(ship, RoomTypeId::captain)->sailorId, "");
    EXPECT_EQ(As<Captain>(RoomOf(ship, RoomTypeId::captain)).fightAtkAdd, 0.0f);
}

TEST_F(FleetTest, ResearchSumsIntoMultipliersAndSkipsWhatItCannotRead) {
    struct Case {
        std::vector<std::string> learned;
        TechEffectType type;
        float expected;
        int errorLines;
    };
    // The effects add up on a base of 1, so an empty bag gives 1.0 and "amor_10" gives 1.1. In the
    // last case three names fail with one error line each and the fourth still counts, while
    // "none" in the third case adds nothing to hp and logs nothing.
    const std::vector<Case> cases = {
        {{}, TechEffectType::amor, 1.0f, 0},
        {{"amor_10"}, TechEffectType::amor, 1.1f, 0},
        {{"amor_10", "hp_05", "none"}, TechEffectType::hp, 1.05f, 0},
        {{"amor_10"}, TechEffectType::maxSeaMan, 1.0f, 0},
        {{"", "missing", "bad", "amor_10"}, TechEffectType::amor, 1.1f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.learned.size());
        User().schoolScience.scienceBag = c.learned;
        eng::LogCapture log;
        EXPECT_EQ(SchoolScience::GetTechEffect(c.type), c.expected);
        int lines = 0;
        // The next search starts one character past the last hit; starting at the hit itself would
        // find it forever.
        for (size_t at = log.text().find("[error]"); at != std::string::npos; at = log.text().find("[error]", at + 1))
            ++lines;
        EXPECT_EQ(lines, c.errorLines) << log.text();
    }
    // The hold and the galley read theirs.
    User().schoolScience.scienceBag = {"store_10", "loss_10"};
    EXPECT_EQ(User().schoolScience.GetStorageFloat(), 1.1f);
    EXPECT_EQ(User().schoolScience.GetKitchenEffect(), 1.1f);
    // The hold of 1000 grows to 1000 x 1.1 = 1100, and the galley's 0.2 to 0.22.
    ShipPtr ship = Ship::Create("t_full");
    EXPECT_EQ(As<Warehouse>(RoomOf(ship, RoomTypeId::warehouse)).GetStorage(), 1100);
    EXPECT_FLOAT_EQ(As<Kitchen>(RoomOf(ship, RoomTypeId::kitchen)).GetConsume(), 0.2f * 1.1f);
}
