#include "cardrun/RoadTrialSceneManager.h"

#include "shell/core/Grid.h"

REGISTER_COMPONENT(RoadTrialSceneManager);

void RoadTrialSceneManager::Remember() { Grid::roadTrialSceneManager = this; }
