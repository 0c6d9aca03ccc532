#include "fleet/ShipYardMainUI.h"

#include "shell/log/NotBuiltYet.h"

void ShipYardMainUI::InitShipYard() { NotBuiltYet("ShipYardMainUI::InitShipYard"); }

void ShipYardMainUI::InitShipDiagram(const ShipConf&) { NotBuiltYet("ShipYardMainUI::InitShipDiagram"); }
