#include "port/PortSceneManager.h"

#include "shell/core/Grid.h"
#include "shell/log/NotBuiltYet.h"

REGISTER_COMPONENT(PortSceneManager);

void PortSceneManager::Remember() { Grid::portSceneManager = this; }

void PortSceneManager::Init() { NotBuiltYet("PortSceneManager::Init"); }
