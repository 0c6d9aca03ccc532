#include "explore/WindUtil.h"

#include <optional>
#include <vector>

#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "engine/scene/Engine.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/util/MathUtil.h"

namespace {

struct Wind {
    std::string windd;
    std::string windp;
    int64_t baseSpeed = 0;
};

Wind& Current() {
    static Wind wind;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        eng::Engine::AddResetHook([] { wind = Wind{}; });
    }
    return wind;
}

// One entry of the section's list, drawn uniformly; none (one error line) without a usable list.
std::optional<std::string> Draw(const std::string& mapNum, const char* column) {
    auto found = rows::FindRow("map", mapNum);
    if (!found) return std::nullopt;
    rows::RowReader r("map", *found->row, mapNum);
    std::vector<std::string> list;
    if (!r.CommaList(column, list)) return std::nullopt;
    if (list.empty() || (list.size() == 1 && list[0].empty())) {
        tLog::LogError(rows::ErrorLine("map", mapNum, column, "the wind list is empty"), "");
        return std::nullopt;
    }
    int index = MathUtil::GetIntRandom(0, static_cast<int>(list.size()), true);
    return list[static_cast<size_t>(index)];
}

}  // namespace

const std::string& WindUtil::windd() { return Current().windd; }
const std::string& WindUtil::windp() { return Current().windp; }
int64_t WindUtil::baseSpeed() { return Current().baseSpeed; }

std::string WindUtil::computeWindd(const std::string& curMapNum) {
    Wind& w = Current();
    if (auto d = Draw(curMapNum, "windd")) w.windd = *d;
    return w.windd;
}

std::string WindUtil::computeWindp(const std::string& curMapNum) {
    Wind& w = Current();
    if (Grid::userData) w.baseSpeed = Grid::userData->team.speed;
    if (auto p = Draw(curMapNum, "windp")) w.windp = *p;
    return w.windp;
}
