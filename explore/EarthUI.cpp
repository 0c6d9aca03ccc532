/*
 * Stands in for the map button: Start only reports that the panels are not built.
 */
#include "explore/EarthUI.h"

#include "shell/log/NotBuiltYet.h"

REGISTER_COMPONENT(EarthUI);

void EarthUI::Start() { NotBuiltYet("EarthUI (the map panels)"); }
