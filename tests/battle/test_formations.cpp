/*
 * Looks up ship places by formation and slot and compares both coordinates with fixed numbers.
 * GetPosition gives the start point and GetTwoStagePosition the point the ship heads for next; the
 * first flag picks the side and the second the monster layout. The calls need no scene or ship, so
 * the tests stand alone and run in any order.
 */
#include <gtest/gtest.h>

#include "battle/scene/FormationUtil.h"

namespace {
void ExpectAt(eng::Vec2 p, float x, float y) {
    EXPECT_FLOAT_EQ(p.x, x);
    EXPECT_FLOAT_EQ(p.y, y);
}
}  // namespace

TEST(Formations, SlotZeroOfTigerStartsAtGridTwoAndHeadsForItsStage) {
    ExpectAt(FormationUtil::GetPosition(Formation::tiger, 0, false, false), -3.98f, -6.40f);
    ExpectAt(FormationUtil::GetPosition(Formation::tiger, 0, true, false), 3.55f, 7.20f);
    ExpectAt(FormationUtil::GetTwoStagePosition(Formation::tiger, 0, false, false), -2.69f, -0.20f);
    ExpectAt(FormationUtil::GetTwoStagePosition(Formation::tiger, 0, true, false), 1.78f, 1.93f);
    // The last slot of each formation's slot table.
    ExpectAt(FormationUtil::GetPosition(Formation::tortoise, 8, false, false), -4.26f, -8.30f);
    ExpectAt(FormationUtil::GetPosition(Formation::dragon, 8, true, false), 5.47f, 9.86f);
    ExpectAt(FormationUtil::GetPosition(Formation::rosefinch, 0, false, false), -4.99f, -6.14f);
}

TEST(Formations, MonsterLayoutStartsEveryFormationButStagesOnlyTiger) {
    for (Formation f : {Formation::tiger, Formation::tortoise, Formation::dragon, Formation::rosefinch})
        ExpectAt(FormationUtil::GetPosition(f, 4, true, true), 1.15f, 4.45f);
    // Under tiger the stage point equals the start point, so monsters hold their place; the other
    // formations go on to their ordinary stage points.
    ExpectAt(FormationUtil::GetTwoStagePosition(Formation::tiger, 4, true, true), 1.15f, 4.45f);
    ExpectAt(FormationUtil::GetTwoStagePosition(Formation::tiger, 4, false, true), 1.15f, 4.45f);
    ExpectAt(FormationUtil::GetTwoStagePosition(Formation::tortoise, 4, true, true), 3.64f, 2.63f);
    ExpectAt(FormationUtil::GetTwoStagePosition(Formation::rosefinch, 0, false, true), -4.06f, 2.02f);
}

TEST(Formations, CorruptFormationOrSlotGivesTheOriginAndNeverReadsPastATable) {
    // The casts make values outside the enum, one above and one below.
    ExpectAt(FormationUtil::GetPosition(static_cast<Formation>(4), 0, false, false), 0, 0);
    ExpectAt(FormationUtil::GetTwoStagePosition(static_cast<Formation>(-1), 0, true, false), 0, 0);
    // Nine slots run from 0 to 8, so -1 and 9 are the nearest bad ones on either side.
    for (int slot : {-1, 9, 15}) {
        ExpectAt(FormationUtil::GetPosition(Formation::tiger, slot, false, false), 0, 0);
        ExpectAt(FormationUtil::GetPosition(Formation::tiger, slot, true, true), 0, 0);
        ExpectAt(FormationUtil::GetTwoStagePosition(Formation::dragon, slot, true, false), 0, 0);
    }
}
