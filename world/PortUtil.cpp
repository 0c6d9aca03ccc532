/*
 * Turns ids of ports, sections and sea areas into shown names or saved state, and supplies random
 * draws and one-line NPC chats. A section's row leads to its sea area, whose own row gives the
 * name. A port's row gives the section under which Grid::userData keeps that port's state.
 */
#include "world/PortUtil.h"

#include <utility>
#include <vector>

#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/rows/world/PortConf.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"
#include "shell/util/MathUtil.h"

int PortUtil::GetRandIndex(int range) {
    if (range <= 0) {
        tLog::LogError("PortUtil::GetRandIndex: no index to draw from " + std::to_string(range) + " entries", "");
        return 0;
    }
    float u = MathUtil::GetFloatRandom(0, 1, true);
    // The cast drops the fraction, so each index gets an equal share of the draw: with range 5, a
    // draw of 0.5 gives 2.5 and so index 2.
    int index = static_cast<int>(static_cast<float>(range) * u);
    if (index >= range) index = range - 1;
    if (index < 0) index = 0;
    return index;
}

std::optional<std::string> PortUtil::GetAreaNameByAreaId(const std::string& areaid) {
    return rows::LookUpShownName("areaconfig", areaid, "name");
}

std::optional<std::string> PortUtil::GetAreaName(const std::string& mapId) {
    // A failed first step has already written its error line, so none is passed on without a
    // second one.
    std::optional<std::string> area = GetAreaId(mapId);
    return area ? GetAreaNameByAreaId(*area) : std::nullopt;
}

std::optional<std::string> PortUtil::GetMapName(const std::string& mapId) {
    return rows::LookUpShownName("map", mapId, "randomtypename");
}

std::shared_ptr<PortInfo> PortUtil::GetPortInfoById(const std::string& id) {
    if (!Grid::userData) {
        tLog::LogError("PortUtil::GetPortInfoById: no player state", "");
        return nullptr;
    }
    auto found = rows::FindRow(PortConf::kTable, id);
    if (!found) return nullptr;
    rows::RowReader r(PortConf::kTable, *found->row, id);
    std::string area;
    // The row's "area" is the port's section, not its sea area; the saved state is filed by
    // section first.
    if (!r.Text("area", area)) return nullptr;
    return Grid::userData->GetPortByMapId(area, id);
}

void PortUtil::ShowOneDialog(const std::string& mes, const std::string& iconID, const std::string& nameID,
                             Global::CallBack callback) {
    ScreenSay::PlayNpcChat(std::vector<std::string>{iconID}, std::vector<int>{1}, std::vector<std::string>{nameID},
                           std::vector<std::string>{mes}, 420, "0", "", std::move(callback), false, 0);
}

bool PortUtil::GetRangeRand(int range, int rate) {
    const float u = MathUtil::GetFloatRandom(0, 1, true);
    // Both ends count: 2500 of 10000 succeeds for draws up to 0.25, and a rate equal to a positive
    // range always succeeds.
    return static_cast<float>(range) * u <= static_cast<float>(rate);
}

double PortUtil::GetRandomDouble() { return MathUtil::GetFloatRandom(0, 1, true); }
