/*
 * Turns a cabin id into a ready level-1 room. Build checks the id, New picks the class and runs
 * its constructor, and the virtual InitLv then sets the kind and loads any level values. A failure
 * at any step yields no room, never a half-filled one.
 */
#include "data/fleet/RoomBuilder.h"

#include "data/fleet/AncestorEquipRoom.h"
#include "data/fleet/Cannonroom.h"
#include "data/fleet/Captain.h"
#include "data/fleet/Desk.h"
#include "data/fleet/Engineroom.h"
#include "data/fleet/Figurehead.h"
#include "data/fleet/Kitchen.h"
#include "data/fleet/Sailorroom.h"
#include "data/fleet/Ship.h"
#include "data/fleet/Trainingroom.h"
#include "data/fleet/Warehouse.h"
#include "data/fleet/Warroom.h"

// The result is not ready for use by itself: a Desk made here still has kind none until InitLv
// runs.
RoomPtr RoomBuilder::New(RoomTypeId kind, const ShipConf& shipRow) {
    switch (kind) {
        case RoomTypeId::captain:
            return std::make_shared<Captain>();
        case RoomTypeId::warehouse:
            return std::make_shared<Warehouse>();
        case RoomTypeId::sailorroom:
            return std::make_shared<Sailorroom>();
        case RoomTypeId::engineroom:
            // The one kind built from the ship's row, which names its engine.
            return std::make_shared<Engineroom>(shipRow);
        case RoomTypeId::cannonroom:
            return std::make_shared<Cannonroom>();
        case RoomTypeId::kitchen:
            return std::make_shared<Kitchen>();
        case RoomTypeId::warroom:
            return std::make_shared<Warroom>();
        case RoomTypeId::trainingroom:
            return std::make_shared<Trainingroom>();
        case RoomTypeId::figurehead:
            return std::make_shared<Figurehead>();
        case RoomTypeId::desk:
            return std::make_shared<Desk>();
        case RoomTypeId::ancestorEquip:
            return std::make_shared<AncestorEquipRoom>();
        default:
            return nullptr;
    }
}

RoomPtr RoomBuilder::Build(const std::string& id, Ship& ship) {
    // The id must be the kind's number exactly, as the cabin lists write it.
    if (id.size() != 4) return nullptr;
    auto code = rows::ReadInt(id);
    if (!code || !IsRoomKind(*code) || std::to_string(*code) != id) return nullptr;
    // New takes the row by reference, so a ship without one has to stop here.
    const ShipConf* conf = ship.GetConf();
    if (!conf) return nullptr;
    RoomPtr room = New(static_cast<RoomTypeId>(*code), *conf);
    // The engine fitted by the constructor survives this call, because InitTableLevel starts from
    // a copy of the room.
    if (!room || !room->InitLv(1)) return nullptr;
    return room;
}
