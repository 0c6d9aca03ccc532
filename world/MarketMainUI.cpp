/*
 * Hands the request to open the market hall to NotBuiltYet.
 */
#include "world/MarketMainUI.h"

#include "shell/log/NotBuiltYet.h"

void MarketMainUI::ShowMarket() { NotBuiltYet("MarketMainUI::ShowMarket"); }
