// The fleet over the shipped sample world: the first ship's stats worked by hand, the ship toast,
// and the save member order of the fleet's records.
#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/dialogs/PopBox.h"
#include "shell/ui/UIManager.h"
#include "tests/data/FleetFixture.h"

namespace {
// The member names a save writes, in order.
struct Names {
    std::vector<std::string> names;
    // SaveMembers calls this once per member with the name and the value; only the name is kept,
    // so members of different types can share one list.
    template <class T> void operator()(const char* name, const T&) { names.push_back(name); }
};
template <class T> std::vector<std::string> SavedMembers() {
    // A default object will do, since no value is looked at.
    T obj;
    Names v;
    T::SaveMembers(obj, v);
    return v.names;
}
using L = std::vector<std::string>;
}  // namespace

TEST_F(FleetTest, TheFirstShipOfTheSampleWorldNewAndCrewed) {
    UseSampleWorld();
    // A new player state gives an empty fleet, so the fleet totals checked at the end are those of
    // this one ship.
    Grid::userData = std::make_shared<UserData>();
    // "2104": hull 300 + 20, armour 10 + 2, hold 400, one crew room of 30, need 2 x 7, engine "1601".
    ShipPtr ship = Join("2104");
    struct Stat {
        const char* name;
        int64_t value, fresh, crewed;
    };
    // The list is built inside the lambda so that each call reads the ship's present values; a
    // list built once would still hold the new ship's numbers when the crewed ones are checked.
    auto check = [&](bool crewed) {
        const std::vector<Stat> stats = {
            {"maxHP", ship->maxHP, 320, 320},
            {"hp", ship->hp, 320, 320},
            {"armorNum", ship->armorNum, 12, 12},
            {"storage", ship->storage, 400, 400},
            {"maxSailorNum", ship->maxSailorNum, 30, 30},
            {"sailorNeed", ship->sailorNeed, 14, 14},
            {"speed", ship->speed, 3, 5},
            {"fightAtk", ship->fightAtk, 0, 3},
            {"totalCannonAtk", ship->totalCannonAtk, 0, 0},
            {"attackNum", ship->attackNum, 320, 1772},
        };
        for (const Stat& s : stats)
            EXPECT_EQ(s.value, crewed ? s.crewed : s.fresh) << s.name << (crewed ? " crewed" : " new");
    };
    check(false);
    // Crewed: captain "6001" (lp 11, fp 15: factors 0.1266 and 0.129), engineer "6005" (sa 18:
    // 1.4 x 0.624 x 6 + 0.5), crew room "6039" (lp 15: 0.81 x 30 x 0.1 = 2.43, up to 3), 30 aboard.
    // Melee trunc((0.1266 x 0.6 + 1) x 3) = 3; strength 320 + 30 + 474 x 3.
    ship->sailorNum = 30;
    // Seating refreshes the stats, so the number aboard is set first. Thirty aboard exceed the
    // need of 14, so the engine counts a full crew and gives 5.74, truncated to 5. Strength is 320
    // + 30 + 1422 = 1772.
    Seat("6001", ship, RoomTypeId::captain);
    Seat("6005", ship, RoomTypeId::engineroom);
    Seat("6039", ship, RoomTypeId::sailorroom);
    check(true);
    EXPECT_EQ(Fleet().speed, 5);
    EXPECT_EQ(Fleet().totalFightNum, 1772);
}

TEST_F(FleetTest, TheFullSampleModelBuildsEveryRoomKind) {
    UseSampleWorld();
    Grid::userData = std::make_shared<UserData>();
    ShipPtr ship = Join("2130");
    ASSERT_EQ(ship->rooms.size(), 13u);
    // There are eleven kinds in 13 rooms, so some kinds occur more than once. RoomOf counts rooms
    // of a kind from 0, and index 1 below is the second gun deck.
    for (int code = 2601; code <= 2611; ++code) EXPECT_TRUE(RoomOf(ship, static_cast<RoomTypeId>(code))) << code;
    EXPECT_EQ(RoomOf(ship, RoomTypeId::cannonroom, 1)->equip->equipId, "1615");
    EXPECT_EQ(RoomOf(ship, RoomTypeId::engineroom)->equip->equipId, "1608");
    ship->sailorNum = ship->maxSailorNum;
    for (auto [kind, nth] :
         std::vector<std::pair<RoomTypeId, int>>{{RoomTypeId::cannonroom, 0}, {RoomTypeId::cannonroom, 1}})
        Seat("6001", ship, kind, nth);
    // Gun decks without a gunner add no attack, so a total above 0 shows that a seated gunner was
    // counted.
    EXPECT_GT(ship->totalCannonAtk, 0);
    EXPECT_EQ(ship->cannonDist, 300);
    EXPECT_FLOAT_EQ(ship->cannonKillPer, 0.015f);
}

TEST_F(FleetTest, ANewShipShowsItsToastUnlessAskedNotTo) {
    UseSampleWorld();
    Grid::userData = std::make_shared<UserData>();
    UIManager::Init();
    auto toasts = [] { return PopBox::GetInstance()->count; };
    User().AddShipToShipBag("2104", false, true);
    EXPECT_EQ(toasts(), 0);
    User().AddShipToShipBag("2104", true, false);
    EXPECT_EQ(toasts(), 1);
    // Of the two calls above only one put a ship into the fleet.
    EXPECT_EQ(Fleet().ships.size(), 1u);
    // The PopBox instance outlives the test; left in place, its count would carry over into later
    // tests of the same run.
    PopBox::DestroyInstance();
}

TEST_F(FleetTest, SavesWriteTheFleetsMembersInTheirOrder) {
    // Names are compared letter by letter, odd spellings such as "cannaonGap" included, so
    // renaming or moving a saved member fails here. The parentheses around L{...} keep the macro
    // from splitting the list at its commas.
    EXPECT_EQ(SavedMembers<Sailor>(),
              (L{"roomType", "sailorConf", "lv", "lvMax", "exp", "expMax", "star", "isLevelUp", "UUID"}));
    EXPECT_EQ(SavedMembers<Equip>(), (L{"equipConf", "UUID", "equipId"}));
    EXPECT_EQ(SavedMembers<Room>(),
              (L{"roomTypeId", "lv", "roomname", "upmessage", "upgradegold", "material", "equip", "sailorId"}));
    EXPECT_EQ(
        SavedMembers<Ship>(),
        (L{"speed",    "armorNum",       "hp",         "maxHP",      "sailorNeed",    "sailorNum",  "maxSailorNum",
           "storage",  "totalCannonAtk", "cannaonGap", "cannonDist", "cannonKillPer", "fightAtk",   "attackNum",
           "lossPer",  "fightUp",        "cannonUp",   "hpPer",      "fightDown",     "cannonDown", "location",
           "index",    "shipConf",       "lv",         "rooms",      "UUID",          "EquipAddHp", "ancesterEquipList",
           "testSkill"}));
    EXPECT_EQ(SavedMembers<Team>(),
              (L{"speed", "totalFightNum", "totalMaxSailorNum", "totalSailorNum", "totalMaxHP", "totalHP",
                 "totalStorageNum", "lossPer", "sailorNeed", "formation", "remainStorageNum", "totalFood", "totalWater",
                 "maxSupplyPercent", "ships", "ultimateShipIndex"}));
    EXPECT_EQ(SavedMembers<GoodStuct>(), (L{"name", "isSpel", "price", "costPer", "num", "initialPrice", "id"}));
    EXPECT_EQ(SavedMembers<CharacterSkill>(), (L{"characterSkillsLearned"}));
    // The player state holds many more members; the fleet's keep this relative order among them.
    L fleet{"shipBag", "team", "sailorBag", "equipBag", "schoolScience", "characterSkill"};
    L user = SavedMembers<UserData>();
    L inOrder;
    // Members that are not the fleet's are skipped and may stand anywhere; a fleet member that is
    // gone, doubled or out of order makes the two lists differ.
    for (const auto& name : user)
        if (std::find(fleet.begin(), fleet.end(), name) != fleet.end()) inOrder.push_back(name);
    EXPECT_EQ(inOrder, fleet);
}
