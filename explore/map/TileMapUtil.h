#pragma once
// The rules that tie the sea map's grid to positions: where a fleet may be, what the player's
// fleet touches and what each touch starts, how strong an NPC fleet is and how the lookout
// words it, and what the sea map keeps and where the game goes when a battle ends.
//
// Units: world units; a tile is 0.7 of them (70 "pixels"). Tiles passed between the fleet, the
// view and the fog are 1-based (tile (x, y) is cell [x - 1][y - 1]); grid cells are 0-based.
#include <cstdint>
#include <string>
#include <vector>

#include "data/rows/Enums.h"
#include "engine/core/Math.h"
#include "explore/X_Y.h"
#include "shell/scene/BattleSceneInitData.h"

namespace eng {
class Collider2D;
}
class ExplorePlayer;
class Npcfleet;
class PortConf;

class TileMapUtil {
public:
    TileMapUtil() = delete;

    // True when the point is blocked: a cell not shown yet, or land or a wall within the fleet's
    // radius. A point that is no finite number is blocked, with an error line.
    static bool CheckCollide(eng::Vec3 newPosition);
    // The cell a position falls in, each index truncated in single precision and kept to 0..99.
    static X_Y CellOf(float x, float y);

    static std::vector<eng::Collider2D*> JudgePortContact(ExplorePlayer* player, bool judgeDistanceLong);
    static bool JudgePortAndEnter(ExplorePlayer* player, bool judgeDistanceLong);
    // The landing prompt of the first hit.
    static void PortEnterAsk(const std::vector<eng::Collider2D*>& hits);
    static bool JudgeFishContact();
    static bool JudgeFloatPickUp(ExplorePlayer* player);
    static void JudgeMonster(ExplorePlayer* player);
    static std::vector<eng::Collider2D*> JudgeMerchantContact(const std::string& layerName);

    // Records the fleet just fought as dealt with in the current section's saved state.
    static void EnemyClear();
    // Records fleet `key` of kind `type` as dealt with in the current section's saved state: a
    // clear-list entry, or the battle flag of a merchant's or war fleet's saved state.
    static void ClearInSection(NpcTypeName_TypeId type, const std::string& key);
    // Leaves a finished battle for the scene its kind returns to.
    static void EndBattleScene();

    // The fleet's fight power, summed in 64 bits and kept to 2,147,483,647 (an error line past it).
    static int32_t GetEnemyFightNum(const Npcfleet& npcfleet);
    // The lookout's verdict text for an NPC fight power against the player's.
    static std::string GetAssessmentMsg(int64_t npcFight, int64_t playerFight);
    // p = 100 x npc / player in 64 bits, 0 when the player's is 0; the verdict's text id by p.
    static const char* AssessmentId(int64_t npcFight, int64_t playerFight);
    static bool JudgeHostile(CountryType countryType, int32_t num);
    // Open sea near (row, col) of the port's section, scanned 3 x 3 then 5 x 5; (row, col) when none.
    static eng::Vec2 GetNullPosition(int row, int col, const PortConf& portconf);
};
