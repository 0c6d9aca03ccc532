/*
 * Loads the hold's base storage for a level and applies the research multiplier when it is asked
 * for, so the saved figure stays the unmultiplied one.
 */
#include "data/fleet/Warehouse.h"

#include "data/player/SchoolScience.h"
#include "data/fleet/CheckedInt.h"
#include "data/fleet/FleetHooks.h"
#include "shell/ui/UIManager.h"

bool Warehouse::InitLv(int32_t level) {
    return InitTableLevel(*this, RoomTypeId::warehouse, level,
                          [](Warehouse& n, rows::RowReader& r) { ReadInt64Cell(r, "storage", n.storage); });
}

bool Warehouse::InitUI() {
    UIManager::Clear();
    FleetHooks::OpenRoomPanel(*this);
    return true;
}

void Warehouse::Refresh() { FleetHooks::RefreshRoomPanel(*this); }

int64_t Warehouse::GetStorage() const {
    float v = static_cast<float>(storage) * SchoolScience::GetTechEffect(TechEffectType::maxStorage);
    // The fraction is dropped, not rounded: 50 x 1.25 gives 62.5 and returns 62.
    return fleetnum::Trunc<int64_t>(v, "warehouse storage");
}
