#pragma once
// The market's entry points: the hall from the port's market button (or back from a bargaining
// duel), and the checks between a chosen goods line and its quantity panel.
#include "world/GoodStuct.h"

class MarketMainUI {
public:
    MarketMainUI() = delete;

    // Empties the panel stack, opens the hall and tells the story the market was entered.
    static void ShowMarket();
    // Money, then stock, then free hold: the first that fails is the mate's line and the list
    // stays; otherwise the goods list gives way to the quantity panel.
    static void ShowMarketBuyPane(GoodStuct good);
};
