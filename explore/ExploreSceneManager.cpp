#include "explore/ExploreSceneManager.h"

#include "shell/core/Grid.h"

REGISTER_COMPONENT(ExploreSceneManager);

void ExploreSceneManager::Remember() { Grid::exploreSceneManager = this; }
