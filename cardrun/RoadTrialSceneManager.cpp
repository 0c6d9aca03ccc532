#include "cardrun/RoadTrialSceneManager.h"

#include "shell/core/Grid.h"
#include "shell/log/NotBuiltYet.h"

REGISTER_COMPONENT(RoadTrialSceneManager);

void RoadTrialSceneManager::Remember() { Grid::roadTrialSceneManager = this; }

void RoadTrialSceneManager::RefreshUI(bool) { NotBuiltYet("RoadTrialSceneManager::RefreshUI"); }
