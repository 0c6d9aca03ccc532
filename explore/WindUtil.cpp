/*
 * Keeps one wind for the whole game and turns it into drift. The compute methods draw a direction
 * and a force from the section's row, replace unusable entries with "0" and store the result;
 * WindForce reads the stored strings back as numbers each time it is called. The fleet speed sits
 * in the same state and is set back to the team's speed with each force draw.
 */
#include "explore/WindUtil.h"

#include <cmath>
#include <optional>
#include <vector>

#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/util/MathUtil.h"

namespace {

struct Wind {
    std::string windd = "0";
    std::string windp = "0";
    int64_t buffspeed = 0;
};

// The single shared wind, created on first use. That first call also registers the hook, once,
// which puts an engine reset back to calm and speed 0.
Wind& Current() {
    static Wind wind;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        eng::Engine::AddResetHook([] { wind = Wind{}; });
    }
    return wind;
}

int64_t TeamSpeed() { return Grid::userData ? Grid::userData->team.speed : 0; }

// One entry of the section's list, drawn uniformly; none (one error line) without a usable list.
std::optional<std::string> Draw(const std::string& mapNum, const char* column) {
    auto found = rows::FindRow("map", mapNum);
    if (!found) return std::nullopt;
    rows::RowReader r("map", *found->row, mapNum);
    std::vector<std::string> list;
    if (!r.CommaList(column, list)) return std::nullopt;
    // A single empty entry counts as an empty list, so a blank cell is reported as such.
    if (list.empty() || (list.size() == 1 && list[0].empty())) {
        tLog::LogError(rows::ErrorLine("map", mapNum, column, "the wind list is empty"), "");
        return std::nullopt;
    }
    int index = MathUtil::GetIntRandom(0, static_cast<int>(list.size()), true);
    return list[static_cast<size_t>(index)];
}

// A drawn entry that the drift could not use becomes calm, said once per draw.
std::string Checked(const std::string& mapNum, const char* column, std::optional<std::string> v, int32_t max) {
    // No draw means calm without a further error line from here.
    if (!v) return "0";
    auto n = rows::ReadInt(*v);
    // For a direction the limit is 7, so "7" is kept and "8" becomes "0".
    if (!n || *n < 0 || *n > max) {
        tLog::LogError(rows::ErrorLine("map", mapNum, column, "entry \"" + rows::CutCell(*v) + "\" is no wind value"), "");
        return "0";
    }
    return *v;
}

int32_t IntOf(const std::string& s) { return rows::ReadInt(s).value_or(0); }

}  // namespace

// The reference points into the shared state, so a later draw or reset changes what it reads; copy
// the string to keep a value.
const std::string& WindUtil::windd() { return Current().windd; }
const std::string& WindUtil::windp() { return Current().windp; }
int64_t WindUtil::buffspeed() { return Current().buffspeed; }
void WindUtil::SetBuffspeed(int64_t speed) { Current().buffspeed = speed; }

std::string WindUtil::computeWindd(const std::string& curMapNum) {
    Wind& w = Current();
    w.windd = Checked(curMapNum, "windd", Draw(curMapNum, "windd"), 7);
    return w.windd;
}

std::string WindUtil::computeWindp(const std::string& curMapNum) {
    Wind& w = Current();
    // Set before the draw, so the speed is reset even when the section has no usable force list.
    w.buffspeed = TeamSpeed();
    w.windp = Checked(curMapNum, "windp", Draw(curMapNum, "windp"), INT32_MAX);
    return w.windp;
}

eng::Vec2 WindUtil::getWindForce() { return WindForce(eng::Time::deltaTime()); }

eng::Vec2 WindUtil::WindForce(float t) {
    const int32_t d = IntOf(Current().windd);
    const int32_t p = IntOf(Current().windp);
    if (p == 0) return {0, 0};
    // Turns clockwise-from-north steps into a counter-clockwise angle from the x axis: direction 0
    // gives 90 degrees (up), 2 gives 0 (right), 4 gives -90 (down).
    const float theta = static_cast<float>(90 - 45 * d) * 3.14159265358979f / 180.0f;
    const float fp = static_cast<float>(p), tile = static_cast<float>(Global::TilePixel);
    // Direction 2 with force 35 over half a second moves 0.5 x 35 x 16 / 70 = 4 units across and 0
    // up.
    return {t * std::cos(theta) * fp * Global::SPEED_TO_PIXEL / tile, t * std::sin(theta) * fp * Global::SPEED_TO_PIXEL / tile};
}
