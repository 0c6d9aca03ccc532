#pragma once
// The port's market hall.
class MarketMainUI {
public:
    MarketMainUI() = delete;
    // Empties the panel stack and opens the market hall of the current port.
    static void ShowMarket();
};
