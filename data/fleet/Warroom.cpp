/*
 * Reads a war room level's two defence factors through the shared room table loader, and leaves
 * opening and refreshing its panel to FleetHooks.
 */
#include "data/fleet/Warroom.h"

#include "data/fleet/FleetHooks.h"
#include "shell/ui/UIManager.h"

bool Warroom::InitLv(int32_t level) {
    return InitTableLevel(*this, RoomTypeId::warroom, level, [](Warroom& n, rows::RowReader& r) {
        r.Float("rtdef", n.rtdef);
        r.Float("rcdef", n.rcdef);
    });
}

bool Warroom::InitUI() {
    UIManager::Clear();
    FleetHooks::OpenRoomPanel(*this);
    return true;
}

void Warroom::Refresh() { FleetHooks::RefreshRoomPanel(*this); }
