/*
 * Reads a training room level's two combat factors through the table loader the other rooms also
 * use, and leaves opening and refreshing its panel to FleetHooks.
 */
#include "data/fleet/Trainingroom.h"

#include "data/fleet/FleetHooks.h"
#include "shell/ui/UIManager.h"

bool Trainingroom::InitLv(int32_t level) {
    return InitTableLevel(*this, RoomTypeId::trainingroom, level, [](Trainingroom& n, rows::RowReader& r) {
        r.Float("rtatk", n.rtatk);
        r.Float("rtcatk", n.rtcatk);
    });
}

bool Trainingroom::InitUI() {
    UIManager::Clear();
    FleetHooks::OpenRoomPanel(*this);
    return true;
}

void Trainingroom::Refresh() { FleetHooks::RefreshRoomPanel(*this); }
