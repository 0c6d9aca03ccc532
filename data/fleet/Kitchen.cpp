/*
 * Loads the galley's "consume" column along with the shared level columns, passes its panel calls
 * to FleetHooks, and works out the consumption from that column and research.
 */
#include "data/fleet/Kitchen.h"

#include "data/player/SchoolScience.h"
#include "data/fleet/FleetHooks.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

bool Kitchen::InitLv(int32_t level) {
    return InitTableLevel(*this, RoomTypeId::kitchen, level,
                          [](Kitchen& n, rows::RowReader& r) { r.Float("consume", n.consume); });
}

bool Kitchen::InitUI() {
    UIManager::Clear();
    FleetHooks::OpenRoomPanel(*this);
    return true;
}

void Kitchen::Refresh() { FleetHooks::RefreshRoomPanel(*this); }

float Kitchen::GetConsume() const {
    // The level's own value stays as read: consume 0.8 with an effect of 0.5 gives 0.4.
    float result = consume * SchoolScience::GetTechEffect(TechEffectType::lossPer);
    tLog::Log("result:" + std::to_string(result), "", 1);
    return result;
}
