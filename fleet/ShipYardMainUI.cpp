#include "fleet/ShipYardMainUI.h"

#include "shell/log/NotBuiltYet.h"

void ShipYardMainUI::InitShipYard() { NotBuiltYet("ShipYardMainUI::InitShipYard"); }
