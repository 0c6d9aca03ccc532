// Values of Global and Grid that the rest of the game relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

#include "cards/TryTrainbag.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/scene/BattleSceneInitData.h"

// The "long" ranges are 64-bit, money-like widths must not shrink.
static_assert(std::is_same_v<decltype(Global::PirateGuardViewRange), const int64_t>);
static_assert(std::is_same_v<decltype(Global::TreasurementMaxMoveRange), const int64_t>);
static_assert(std::is_same_v<decltype(Global::LASER_SPEED), const double>);
static_assert(std::is_same_v<decltype(Global::Discount), const float>);
// Only TimePause writes the pause flag.
static_assert(!std::is_assignable_v<decltype((Grid::timePause)), bool>);
static_assert(std::is_same_v<Global::CallBack, std::function<void()>>);

// Each row is widened to int64_t so that constants of different integer types fit one table and
// one loop. The name travels with the value because a failed comparison would otherwise show only
// two numbers.
TEST(GlobalTest, KeyConstants) {
    struct Int {
        const char* name;
        int64_t value;
        int64_t expected;
    };
    // The start date is packed into one number, year * 10000 + month * 100 + day, so 2561123 reads
    // as year 256, month 11, day 23. The map row checks the product of the two sides, 10000 cells.
    const Int ints[] = {
        {"ScreenHeight", Global::ScreenHeight, 1136},
        {"shipsInFleet", Global::shipsInFleet, 9},
        {"shipBagSpace", Global::shipBagSpace, 16},
        {"BuyGoodsType", Global::BuyGoodsType, 3},
        {"maxHonor", Global::maxHonor, 450000},
        {"maxMaterialNumber", Global::maxMaterialNumber, 990000},
        {"start date", Global::STARTYEAR * 10000 + Global::STARTMONTH * 100 + Global::STARTDAY, 2561123},
        {"MapWidth x MapHeight", Global::MapWidth * Global::MapHeight, 10000},
        {"PirateMaxMoveRange", Global::PirateMaxMoveRange, 1200},
        {"uch", Global::uch, 2},
        {"LogLv", Global::LogLv, 1},
        {"NoneLoginTag", Global::NoneLoginTag, -1},
    };
    for (const auto& c : ints) EXPECT_EQ(c.value, c.expected) << c.name;

    EXPECT_EQ(Global::MoneyItemID, "6093");
    EXPECT_EQ(Global::language, "zh");
    EXPECT_EQ(Global::lastBossId, "enemy_60");
    EXPECT_EQ(Global::mapPathBase + "1_1", "MapData/1_1");
    EXPECT_TRUE(Global::EncyptUserData);
    EXPECT_TRUE(Global::uid.empty()) << "no one has signed in";

    // A fatal check, because front() and back() on an empty list are undefined.
    ASSERT_EQ(Global::eventAreaList.size(), 13u);
    EXPECT_EQ(Global::eventAreaList.front(), 15);
    EXPECT_EQ(Global::eventAreaList.back(), 14);
    EXPECT_EQ(Global::directionVector2[0], (eng::Vec2{1, 1}));
    EXPECT_EQ(Global::directionVector2[7], (eng::Vec2{0, 1}));
    // The factors are doubles, so their product is held to a rounding error instead of exact
    // equality. In the next line acos(0) stands for a right angle, which pins the size of the
    // factor and not just that the two are inverses.
    EXPECT_NEAR(Global::RADIAN_TO_DEGREE * Global::DEGREE_TO_RADIAN, 1.0, 1e-15);
    EXPECT_NEAR(90.0 * Global::DEGREE_TO_RADIAN, std::acos(0.0), 1e-15);
}

TEST(GlobalTest, ScreenHeightIsTheEngineReferenceHeight) {
    EXPECT_EQ(static_cast<float>(Global::ScreenHeight), eng::RectTransform::rootSize().y);
}

// "en" is set first so that the final "zh" cannot simply be the starting value.
// CheckAndSetUserLanguage both returns the language and stores it, replacing what SetLang put
// there.
TEST(GlobalTest, LanguageIsAlwaysChinese) {
    Global::SetLang("en");
    EXPECT_EQ(Global::language, "en");
    EXPECT_EQ(Global::CheckAndSetUserLanguage(), "zh");
    EXPECT_EQ(Global::language, "zh");
}

// The bag is empty until startTryTrain builds the card bag and picks the area. The expected "15"
// is the front of Global::eventAreaList, checked above, so reordering that list changes both
// tests.
TEST(GlobalTest, TrialStartsInTheFirstAreaOfTheFixedOrder) {
    TryTrainbag bag;
    EXPECT_EQ(bag.rogueLikeCardBag, nullptr);
    EXPECT_TRUE(bag.curAreaId.empty());
    EXPECT_TRUE(bag.lockCardIdList.empty() && bag.lockSecretWeaponIdList.empty() && bag.curExecuteEvent.empty());
    bag.startTryTrain();
    EXPECT_NE(bag.rogueLikeCardBag, nullptr);
    EXPECT_EQ(bag.curAreaId, "15");
}

// There is no fixture here: the statics are read as the process holds them, so nothing that runs
// earlier in the same process may leave them set.
TEST(GridTest, StartsWithADialogueOwnerAndNothingElse) {
    EXPECT_NE(Grid::role, nullptr);
    EXPECT_EQ(Grid::userData, nullptr);
    EXPECT_EQ(Grid::map, nullptr);
    EXPECT_EQ(Grid::tryTrainbag, nullptr);
    EXPECT_FALSE(Grid::player);
    EXPECT_FALSE(Grid::timePause);
    EXPECT_EQ(BattleSceneInitData::chaseNumber, 0);
}
