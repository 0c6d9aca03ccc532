#pragma once
// The shipyard of the current port.
class ShipYardMainUI {
public:
    ShipYardMainUI() = delete;
    static void InitShipYard();
};
