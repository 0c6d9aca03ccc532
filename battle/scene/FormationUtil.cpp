/*
 * Answers where a ship starts and where it sails first, purely from constant tables. Start points
 * take two lookups, from formation and slot to a grid index and from there to a point, while stage
 * points and the monster layout are indexed by slot directly. Both public methods check their
 * indexes before reading a table and answer (0, 0) after logging when a check fails.
 */
#include "battle/scene/FormationUtil.h"

#include <array>
#include <string>

#include "shell/log/tLog.h"

namespace {
using P = eng::Vec2;
using Grid15 = std::array<P, 15>;
using Slots9 = std::array<P, 9>;

// kGridIndex refers to these points by position, so reordering them moves ships in the formations
// that use them.
constexpr Grid15 kOurGrid = {P{-2.19f, -5.92f}, {-4.99f, -6.14f}, {-3.98f, -6.40f}, {-2.90f, -6.80f}, {-1.83f, -7.14f},
                             {-0.71f, -7.45f}, {-5.73f, -7.07f}, {-4.64f, -7.29f}, {-3.55f, -7.55f}, {-2.51f, -7.96f},
                             {-1.43f, -8.31f}, {-5.38f, -8.02f}, {-4.26f, -8.30f}, {-3.22f, -8.69f}, {-5.07f, -9.17f}};
// Shares its numbering with kOurGrid: one grid index serves both sides, so the two arrays must
// keep matching order and length.
constexpr Grid15 kEnemyGrid = {P{1.73f, 6.83f}, {4.54f, 6.69f}, {3.55f, 7.20f}, {2.60f, 7.60f}, {1.51f, 8.09f},
                               {0.76f, 8.54f},  {5.45f, 7.40f}, {4.43f, 7.90f}, {3.60f, 8.33f}, {2.62f, 8.72f},
                               {1.77f, 9.26f},  {5.37f, 8.64f}, {4.43f, 9.17f}, {3.44f, 9.50f}, {5.47f, 9.86f}};

// Formation slot -> grid slot, by formation (tiger, tortoise, dragon, rosefinch).
constexpr std::array<std::array<int, 9>, 4> kGridIndex = {{
    {2, 3, 4, 7, 8, 9, 11, 12, 13},
    {2, 3, 4, 6, 7, 8, 9, 10, 12},
    {0, 3, 7, 8, 9, 11, 12, 13, 14},
    {1, 3, 5, 6, 7, 8, 9, 10, 12},
}};

// Indexed by slot, without the grid. The monster start and the tiger monster stage both read it,
// so there a slot's two points coincide.
constexpr Slots9 kMonsterEnemy = {P{2.09f, 2.26f}, {-0.89f, 3.31f}, {-3.19f, 4.95f}, {4.37f, 3.93f}, {1.15f, 4.45f},
                                  {-1.52f, 6.93f}, {5.80f, 5.95f},  {3.77f, 7.34f},  {0.78f, 8.66f}};

// Stage points by formation, [formation][side: 0 ours, 1 enemy].
constexpr std::array<std::array<Slots9, 2>, 4> kStage = {{
    {{{P{-2.69f, -0.20f}, {-0.32f, -1.25f}, {1.82f, -2.40f}, {-4.05f, -2.22f}, {-2.11f, -3.06f}, {0.20f, -4.21f},
       {-5.52f, -3.48f}, {-3.66f, -4.87f}, {-1.42f, -5.76f}},
      {P{1.78f, 1.93f}, {-0.67f, 3.09f}, {-2.82f, 4.32f}, {3.63f, 4.09f}, {1.24f, 5.12f}, {-0.83f, 6.25f},
       {5.32f, 6.00f}, {3.06f, 7.31f}, {1.43f, 8.26f}}}},
    {{{P{-2.66f, -0.83f}, {-0.69f, -1.77f}, {1.72f, -2.91f}, {-5.74f, -2.14f}, {-3.90f, -2.79f}, {-2.01f, -3.63f},
       {-0.08f, -4.42f}, {2.53f, -5.38f}, {-3.62f, -4.91f}},
      {P{2.20f, 1.10f}, {0.26f, 2.19f}, {-1.23f, 3.39f}, {5.40f, 1.27f}, {3.64f, 2.63f}, {2.00f, 3.71f},
       {0.46f, 4.79f}, {-1.20f, 5.80f}, {3.84f, 5.60f}}}},
    {{{P{1.19f, 0.45f}, {-0.05f, -0.80f}, {-2.34f, -0.91f}, {-1.32f, -2.17f}, {0.49f, -2.83f}, {-3.70f, -2.24f},
       {-2.34f, -3.40f}, {-0.87f, -4.11f}, {-3.53f, -4.66f}},
      {P{-0.82f, 1.98f}, {0.75f, 3.71f}, {4.24f, 4.39f}, {2.31f, 5.21f}, {0.80f, 6.42f}, {5.68f, 5.88f},
       {3.59f, 6.34f}, {2.56f, 7.75f}, {5.12f, 7.63f}}}},
    {{{P{-4.06f, 2.02f}, {-0.58f, -0.65f}, {3.53f, -2.59f}, {-4.48f, 0.05f}, {-3.29f, -0.95f}, {-1.98f, -1.80f},
       {-0.30f, -2.77f}, {1.63f, -4.04f}, {-3.29f, -3.02f}},
      {P{4.36f, 1.50f}, {0.89f, 3.63f}, {-2.42f, 5.74f}, {5.75f, 2.60f}, {3.81f, 3.81f}, {2.45f, 4.73f},
       {0.76f, 5.78f}, {-0.82f, 6.76f}, {4.12f, 6.02f}}}},
}};

// std::array's operator[] does no range check, so this has to pass before a slot is used as an
// index. The caller's name goes into the log line.
bool SlotOk(int index, const char* what) {
    if (index >= 0 && index < 9) return true;
    tLog::LogError(std::string("FormationUtil::") + what + ": slot " + std::to_string(index) + " is outside 0..8", "");
    return false;
}

// An enum class can carry a number without an enumerator after a cast, so the underlying value is
// what gets tested.
bool FormationOk(Formation f, const char* what) {
    const int i = static_cast<int>(f);
    if (i >= 0 && i < 4) return true;
    tLog::LogError(std::string("FormationUtil::") + what + ": formation " + std::to_string(i) + " is outside 0..3",
                   "");
    return false;
}
}  // namespace

eng::Vec2 FormationUtil::GetPosition(Formation formation, int index, bool isEnemy, bool isMonster) {
    if (!SlotOk(index, "GetPosition")) return {};
    // Comes before the formation check, since this layout does not depend on it: a monster lookup
    // succeeds even with a formation outside 0..3.
    if (isMonster) return kMonsterEnemy[static_cast<size_t>(index)];
    if (!FormationOk(formation, "GetPosition")) return {};
    // Formation 0, slot 3 maps to grid index 7, which is (-4.64, -7.29) on our side and (4.43,
    // 7.90) on the enemy's.
    const int g = kGridIndex[static_cast<size_t>(formation)][static_cast<size_t>(index)];
    return (isEnemy ? kEnemyGrid : kOurGrid)[static_cast<size_t>(g)];
}

eng::Vec2 FormationUtil::GetTwoStagePosition(Formation formation, int index, bool isEnemy, bool isMonster) {
    if (!SlotOk(index, "GetTwoStagePosition")) return {};
    // Unlike GetPosition, the formation is checked before the monster case, because here it
    // decides whether the monster layout applies.
    if (!FormationOk(formation, "GetTwoStagePosition")) return {};
    if (formation == Formation::tiger && isMonster) return kMonsterEnemy[static_cast<size_t>(index)];
    // Formation 1, slot 0 gives (-2.66, -0.83) for our side and (2.20, 1.10) for the enemy.
    return kStage[static_cast<size_t>(formation)][isEnemy ? 1 : 0][static_cast<size_t>(index)];
}
