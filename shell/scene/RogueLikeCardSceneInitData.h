#pragma once
// What the scene "RogueLikeCard" (a card-run battle) reads when it starts. Process-wide, never saved.
#include <cstdint>
#include <optional>
#include <string>

enum class RogueLikeCardBattleType : int32_t { Street = 1, RoadTrial = 2, None = 3 };

class RogueLikeCardSceneInitData {
public:
    RogueLikeCardSceneInitData() = delete;

    inline static std::optional<std::string> enemyId;
    inline static bool addHp = false;
    inline static bool recoveryHp = false;  // healing after the battle
    inline static RogueLikeCardBattleType cardBattleType = RogueLikeCardBattleType::None;
};
