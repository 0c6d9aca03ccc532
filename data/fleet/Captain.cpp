/*
 * Loads the cabin's two table factors for a level and passes panel work to FleetHooks, clearing
 * the UI before a panel opens.
 */
#include "data/fleet/Captain.h"

#include "data/fleet/FleetHooks.h"
#include "shell/ui/UIManager.h"

bool Captain::InitLv(int32_t level) {
    return InitTableLevel(*this, RoomTypeId::captain, level, [](Captain& n, rows::RowReader& r) {
        r.Float("cratk", n.cratk);
        r.Float("ccatk", n.ccatk);
    });
}

bool Captain::InitUI() {
    UIManager::Clear();
    FleetHooks::OpenRoomPanel(*this);
    return true;
}

void Captain::Refresh() { FleetHooks::RefreshRoomPanel(*this); }
