#include "battle/BattleSceneManager.h"

#include "shell/core/Grid.h"

REGISTER_COMPONENT(BattleSceneManager);

void BattleSceneManager::Remember() { Grid::battleSceneManager = this; }
