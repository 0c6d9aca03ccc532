#include "port/PortSceneManager.h"

#include "shell/core/Grid.h"

REGISTER_COMPONENT(PortSceneManager);

void PortSceneManager::Remember() { Grid::portSceneManager = this; }
