#pragma once
// What the scene "Battle" reads when it starts. Only the chase counter exists so far.
class BattleSceneInitData {
public:
    BattleSceneInitData() = delete;
    // Fleets chasing the player at sea; every scene change zeroes it.
    inline static int chaseNumber = 0;
};
