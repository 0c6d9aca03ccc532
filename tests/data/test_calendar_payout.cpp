// The crew's experience from the days at sea, paid out on entering a port.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/data/CalendarFixture.h"

namespace {

// Expected values are built from the table's own costs, so they follow a change of the numbers.
// The cell holds text and has to go through stoi. A missing row gives -1, which a sum would take
// in without a word.
int32_t Need(int32_t lv) {
    auto row = JsonDataManager::getDataById("sailorlvup", std::to_string(lv));
    return row ? std::stoi(row->at("expneed").get<std::string>()) : -1;
}

}  // namespace

class PayoutTest : public CalendarTest {
protected:
    // A fleet ship with a sailor of the given grade seated in its first room that takes one.
    SailorPtr Seated(int32_t lv, int32_t star, int32_t exp, int32_t lvMax) {
        // The first call makes the ship and later calls in the same test reuse it, so two calls
        // give two sailors on one fleet ship. Each test starts again with a null ship.
        if (!ship) {
            ship = User().AddShipToShipBag("2104", false, true);
            EXPECT_TRUE(ship);
            if (!ship) return nullptr;
            EXPECT_TRUE(Fleet().AddShipFromShipBag(ship->UUID, -1));
        }
        SailorPtr s = Sailor::Create("6001");
        EXPECT_TRUE(s);
        if (!s) return nullptr;
        User().sailorBag.push_back(s);
        // Taken rooms are skipped, so a second sailor does not push out the first. Whether a room
        // accepted the sailor is read from its sailorId; if it did not, the next free room is
        // tried.
        for (const RoomPtr& room : ship->rooms) {
            if (!room->sailorId.empty()) continue;
            User().AddSailorToRoom(s->UUID, *ship, *room);
            if (room->sailorId == s->UUID) break;
        }
        EXPECT_NE(s->GetShipIndex(), -1) << "no free room took the sailor";
        // These overwrite whatever Create filled in. expMax is left alone, which is why the level
        // test checks it only after a level was gained.
        s->lv = lv;
        s->star = star;
        s->exp = exp;
        s->lvMax = lvMax;
        return s;
    }
    ShipPtr ship;
};

TEST_F(PayoutTest, LevelsUpToTheStarCapAndLosesTheRest) {
    struct Case {
        const char* name;
        int32_t lv, star, exp, lvMax;
        int64_t gained;
        int32_t lvAfter, expAfter;
    } cases[] = {
        {"3 stars at 29 reach the cap", 29, 3, 5, 40, Need(29) + 45, 30, 0},
        {"short of the next level", 29, 3, 5, 40, Need(29) - 6, 29, Need(29) - 1},
        {"several levels in one payout", 1, 2, 0, 40, int64_t{Need(1)} + Need(2) + 7, 3, 7},
        {"at the star cap already", 10, 1, 30, 40, 500, 10, 0},
        {"at its level limit below the cap keeps what it cannot spend", 12, 3, 0, 12, 5000, 12, 5000},
        {"at most ten levels at once", 1, 6, 0, 60,
         [] {
             // Level 1 pays Need(1) to Need(10) to reach 11. The eleventh cost stays unspent
             // although it would buy level 12, so only the limit on levels per payout can stop it;
             // six stars and a level limit of 60 are out of reach.
             int64_t all = 0;
             for (int lv = 1; lv <= 11; ++lv) all += Need(lv);
             return all;
         }(),
         11, Need(11)},
        {"no wrap past the integer limit", 12, 3, std::numeric_limits<int32_t>::max() - 10, 12, 1000, 12,
         std::numeric_limits<int32_t>::max()},
    };
    // In the first case 5 + Need(29) + 45 buys level 30 and leaves 50, which is dropped because
    // three stars stop there. A sailor stopped by lvMax instead keeps the rest, as with the 5000
    // at level 12.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SailorPtr s = Seated(c.lv, c.star, c.exp, c.lvMax);
        ASSERT_TRUE(s);
        Cal().exp = static_cast<int32_t>(c.gained);
        User().updateDaySailorExpUp(Cal());
        EXPECT_EQ(s->lv, c.lvAfter);
        EXPECT_EQ(s->exp, c.expAfter);
        EXPECT_EQ(s->isLevelUp, c.lvAfter > c.lv);
        if (c.lvAfter > c.lv) {
            EXPECT_EQ(s->expMax, Need(c.lvAfter)) << "limits follow the new level";
        }
        EXPECT_EQ(Cal().GetExp(), 0);
        // Frees the room for the next case and keeps this sailor out of later payouts.
        User().RemoveSailorFromRoom(s->UUID);
    }
}

TEST_F(PayoutTest, EverySeatedSailorGetsTheSameExperienceAndBagSailorsNone) {
    SailorPtr a = Seated(1, 2, 0, 40);
    SailorPtr b = Seated(4, 2, 10, 40);
    SailorPtr idle = Sailor::Create("6001");
    ASSERT_TRUE(a && b && idle);
    User().sailorBag.push_back(idle);
    // The gain is not shared out: both get the full 50, so b goes from 10 to 60. The costs of
    // levels 1 and 4 must stay above 50 and 60, or a level would be bought and the sums below
    // would not hold.
    Cal().exp = 50;
    User().updateDaySailorExpUp(Cal());
    EXPECT_EQ(a->exp, 50);
    EXPECT_EQ(b->exp, 60);
    EXPECT_EQ(idle->exp, 0);
}

TEST_F(PayoutTest, AMissingLevelRowStopsOnlyThatSailor) {
    BootEdited({{"sailorlvup", [](Json& j) { j.erase("5"); }}});
    SailorPtr stuck = Seated(5, 3, 0, 40);
    SailorPtr fine = Seated(7, 3, 0, 40);
    ASSERT_TRUE(stuck && fine);
    // Enough for level 7 to become 8 with 1 left over. The sailor at level 5 has no cost to read,
    // so the whole amount stays on him unspent.
    Cal().exp = Need(7) + 1;
    User().updateDaySailorExpUp(Cal());
    EXPECT_EQ(stuck->lv, 5);
    EXPECT_EQ(stuck->exp, Need(7) + 1);
    EXPECT_EQ(fine->lv, 8);
    EXPECT_EQ(fine->exp, 1);
    EXPECT_EQ(Cal().GetExp(), 0);
}
