#include "world/PortUtil.h"

#include "data/rows/Cells.h"
#include "shell/log/tLog.h"
#include "shell/util/MathUtil.h"

int PortUtil::GetRandIndex(int range) {
    if (range <= 0) {
        tLog::LogError("PortUtil::GetRandIndex: no index to draw from " + std::to_string(range) + " entries", "");
        return 0;
    }
    float u = MathUtil::GetFloatRandom(0, 1, true);
    int index = static_cast<int>(static_cast<float>(range) * u);
    if (index >= range) index = range - 1;
    if (index < 0) index = 0;
    return index;
}

std::optional<std::string> PortUtil::GetAreaNameByAreaId(const std::string& areaid) {
    return rows::LookUpShownName("areaconfig", areaid, "name");
}
