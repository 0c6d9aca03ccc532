/*
 * Passes a request for the street panel to NotBuiltYet by name.
 */
#include "port/PortBuildingUI.h"

#include "shell/log/NotBuiltYet.h"

void PortBuildingUI::PortBuildPanel(std::shared_ptr<PortInfo>, bool) { NotBuiltYet("PortBuildingUI::PortBuildPanel"); }
