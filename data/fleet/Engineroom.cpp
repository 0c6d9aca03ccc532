/*
 * Loads the engine room's own column "rsp" along with the shared level columns, sends its panel
 * calls through FleetHooks, and fits a new room with its ship's engine.
 */
#include "data/fleet/Engineroom.h"

#include "data/fleet/FleetHooks.h"
#include "shell/ui/UIManager.h"

bool Engineroom::InitLv(int32_t level) {
    return InitTableLevel(*this, RoomTypeId::engineroom, level,
                          [](Engineroom& n, rows::RowReader& r) { r.Float("rsp", n.rsp); });
}

bool Engineroom::InitUI() {
    UIManager::Clear();
    FleetHooks::OpenRoomPanel(*this);
    return true;
}

void Engineroom::Refresh() { FleetHooks::RefreshRoomPanel(*this); }

// Each new room gets an item with its own UUID, unless the row's engine id is empty.
Engineroom::Engineroom(const ShipConf& shipRow) { equip = std::make_shared<Equip>(shipRow.engine); }
