#include "fleet/ShipBodyManager.h"

#include "shell/core/Grid.h"

REGISTER_COMPONENT(ShipBodyManager);

void ShipBodyManager::Remember() { Grid::shipBodyManager = this; }
