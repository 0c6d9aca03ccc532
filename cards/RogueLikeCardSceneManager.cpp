#include "cards/RogueLikeCardSceneManager.h"

#include "shell/core/Grid.h"

REGISTER_COMPONENT(RogueLikeCardSceneManager);

void RogueLikeCardSceneManager::Remember() { Grid::rogueLikeCardSceneManager = this; }
