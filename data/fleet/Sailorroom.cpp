/*
 * Fills the crew quarters' two table values, maxsa and rmatk, from the row of a level, and passes
 * the panel work on to FleetHooks.
 */
#include "data/fleet/Sailorroom.h"

#include "data/fleet/FleetHooks.h"
#include "shell/ui/UIManager.h"

bool Sailorroom::InitLv(int32_t level) {
    return InitTableLevel(*this, RoomTypeId::sailorroom, level, [](Sailorroom& n, rows::RowReader& r) {
        r.Int("maxsa", n.maxsa);
        r.Float("rmatk", n.rmatk);
    });
}

bool Sailorroom::InitUI() {
    UIManager::Clear();
    FleetHooks::OpenRoomPanel(*this);
    return true;
}

void Sailorroom::Refresh() { FleetHooks::RefreshRoomPanel(*this); }
