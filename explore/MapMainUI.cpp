/*
 * Logs the thumb map request as not built and shows nothing.
 */
#include "explore/MapMainUI.h"

#include "shell/log/NotBuiltYet.h"

void MapMainUI::ShowThumbMap() { NotBuiltYet("MapMainUI::ShowThumbMap"); }
