// The experience the crew gathered at sea, paid out when the fleet enters a port.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "shell/log/tLog.h"

namespace {

const std::string kLevelTable = "sailorlvup";

// Experience a sailor needs to leave level `lv`: "expneed" read as a float and truncated; none
// (one error line) when the row or cell is missing or does not read.
std::optional<int32_t> ExpNeed(int32_t lv) {
    const std::string key = std::to_string(lv);
    std::optional<rows::FoundRow> row = rows::FindRow(kLevelTable, key);
    if (!row) return std::nullopt;
    auto it = row->row->find("expneed");
    std::optional<float> need;
    if (it != row->row->end() && it->is_string()) need = rows::ReadFloat(it->get<std::string>());
    if (!need || !std::isfinite(*need)) {
        tLog::LogError(rows::ErrorLine(kLevelTable, key, "expneed", "missing or not a float"), "");
        return std::nullopt;
    }
    const float clamped = std::clamp(*need, 0.0f, 2147483520.0f);  // the largest float below 2^31
    return static_cast<int32_t>(clamped);
}

}  // namespace

void UserData::updateDaySailorExpUp(Timer& timer) {
    const int64_t g = timer.GetExp();
    bool levelled = false;
    for (const ShipPtr& ship : team.ships) {
        if (!ship) continue;
        for (const RoomPtr& room : ship->rooms) {
            if (!room || room->sailorId.empty()) continue;
            SailorPtr sailor = GetSailorByUUID(room->sailorId);
            if (!sailor) continue;
            // 64-bit sum capped at the 32-bit limit: a long voyage or a damaged save must not wrap.
            sailor->exp = static_cast<int32_t>(
                std::clamp<int64_t>(int64_t{sailor->exp} + g, std::numeric_limits<int32_t>::min(),
                                    std::numeric_limits<int32_t>::max()));
            const int64_t cap = int64_t{sailor->star} * 10;
            if (sailor->lv >= cap) {
                if (sailor->exp > 0) sailor->exp = 0;
                continue;
            }
            bool up = false;
            for (int i = 0; i < 10 && sailor->lv < sailor->lvMax; ++i) {
                std::optional<int32_t> need = ExpNeed(sailor->lv);
                if (!need || sailor->exp < *need) break;  // a missing row stops only this sailor
                sailor->exp -= *need;
                ++sailor->lv;
                sailor->isLevelUp = true;
                up = true;
                if (sailor->lv >= cap) {
                    if (sailor->exp > 0) sailor->exp = 0;
                    break;
                }
            }
            if (up) {
                sailor->RefreshLimit();
                levelled = true;
            }
        }
    }
    // Levels change the rooms' stats; the fleet is recomputed once for all of them.
    if (levelled) team.UpdateData(false);
    timer.SetZeroExp();
}
