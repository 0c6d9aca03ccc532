#pragma once
// Where the ships of a battle start and where they sail to first: nine formation slots per side,
// mapped onto a grid of fifteen start points, plus one stage point per slot. World units, our side
// low on the screen, the enemy high.
#include "data/rows/Enums.h"
#include "engine/core/Math.h"

class FormationUtil {
public:
    FormationUtil() = delete;

    // The start point of formation slot `index`. A monster battle's enemy stands in the monster
    // layout whatever the formation. A formation or slot outside the tables gives (0, 0) and an
    // error line.
    static eng::Vec2 GetPosition(Formation formation, int index, bool isEnemy, bool isMonster);
    // The stage point of slot `index`: only tiger takes the monster layout in a monster battle.
    static eng::Vec2 GetTwoStagePosition(Formation formation, int index, bool isEnemy, bool isMonster);
};
