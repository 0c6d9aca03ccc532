#include "data/fleet/Desk.h"

#include "data/fleet/FleetHooks.h"

// An item-only room has no level table: only its kind is set, the level stays.
bool Desk::InitLv(int32_t) {
    roomTypeId = RoomTypeId::desk;
    return true;
}

bool Desk::InitUI() { return FleetHooks::ReplaceEquip(*this); }
