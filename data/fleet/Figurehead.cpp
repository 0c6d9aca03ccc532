#include "data/fleet/Figurehead.h"

#include "data/fleet/FleetHooks.h"

// An item-only room has no level table: only its kind is set, the level stays.
bool Figurehead::InitLv(int32_t) {
    roomTypeId = RoomTypeId::figurehead;
    return true;
}

bool Figurehead::InitUI() { return FleetHooks::ReplaceEquip(*this); }
