#pragma once
// The shipyard of the current port.
class ShipConf;

class ShipYardMainUI {
public:
    ShipYardMainUI() = delete;
    static void InitShipYard();
    // The diagram of one ship with its own back button; not built yet.
    static void InitShipDiagram(const ShipConf& ship);
};
