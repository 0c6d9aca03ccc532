#pragma once
// Makes rooms by kind.
#include <memory>
#include <string>

#include "data/fleet/Room.h"

class Ship;
class ShipConf;

class RoomBuilder {
public:
    RoomBuilder() = delete;

    // A new level-1 room for "2601" to "2611" (the engine room with the ship's engine); none for any
    // other id, and none after an error line when the kind's level row is missing.
    static RoomPtr Build(const std::string& id, Ship& ship);
    // A new room of a kind with its starting item and no level read; none for no known kind.
    static RoomPtr New(RoomTypeId kind, const ShipConf& shipRow);
};
