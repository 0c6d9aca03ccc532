#include "data/fleet/AncestorEquipRoom.h"

#include "data/fleet/FleetHooks.h"

// An item-only room has no level table: only its kind is set, the level stays.
bool AncestorEquipRoom::InitLv(int32_t) {
    roomTypeId = RoomTypeId::ancestorEquip;
    return true;
}

bool AncestorEquipRoom::InitUI() { return FleetHooks::ReplaceEquip(*this); }
