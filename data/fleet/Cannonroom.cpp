/*
 * Loads a gun deck's level from its table and hands its panel to FleetHooks; opening clears the UI
 * first, refreshing does not.
 */
#include "data/fleet/Cannonroom.h"

#include "data/fleet/FleetHooks.h"
#include "shell/ui/UIManager.h"

bool Cannonroom::InitLv(int32_t level) {
    // The reader fills only rcatk.
    return InitTableLevel(*this, RoomTypeId::cannonroom, level,
                          [](Cannonroom& n, rows::RowReader& r) { r.Float("rcatk", n.rcatk); });
}

bool Cannonroom::InitUI() {
    UIManager::Clear();
    FleetHooks::OpenRoomPanel(*this);
    return true;
}

void Cannonroom::Refresh() { FleetHooks::RefreshRoomPanel(*this); }

Cannonroom::Cannonroom() { equip = std::make_shared<Equip>(Equip::DefaultCannonId); }
