// Runner steps and read-outs of the sea map: taps on a world or screen point, the battle's return
// as the battle's end makes it, and the values scripts check at sea.
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "data/player/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "explore/ship/ExplorePlayer.h"
#include "explore/WindUtil.h"
#include "explore/map/TileMapUtil.h"
#include "shell/core/Grid.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/script/ExpectValues.h"
#include "world/Map.h"
#include "world/sections/LocationUtil.h"

namespace {
using eng::testing::ScriptRunner;

// The whole text must be one finite number: "1.5" passes, while "1.5x", an empty text and "inf"
// fail. On failure out may already hold a value, as with "1.5x", so callers must go by the result.
bool ReadFloat(const std::string& s, float& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// Accepts a whole decimal integer that fits an int; trailing characters or an overflow make it
// fail.
bool ReadInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

bool ReadPoint(const ScriptRunner::Context& c, eng::Vec2& at, std::string& e) {
    // The comma expression stores the message and then yields false. The other commands report
    // their errors in the same way.
    if (c.args.size() != 2 || !ReadFloat(c.args[0], at.x) || !ReadFloat(c.args[1], at.y))
        return e = "needs two numbers", false;
    return true;
}

bool Tap(ScriptRunner::Context& c, eng::Vec2 screen, std::string& e) {
    // A tap that reached nothing fails the command without stepping the harness.
    if (!c.harness.TapAt(screen)) return e = "the tap at that point reached nothing", false;
    c.harness.Step(1);
    return true;
}

// Null both when there is no ship object and when the object lacks the component.
ExplorePlayer* Ship() {
    eng::GameObject* g = Grid::player.get();
    return g ? g->GetComponent<ExplorePlayer>() : nullptr;
}

// The flag is chosen by member pointer, and a true bool adds 1. Grid::map is used unchecked here,
// so the readers that call this are wrapped in AtSea.
int CountTiles(bool MapTile::*flag) {
    int n = 0;
    for (auto& col : Grid::map->tiles)
        for (auto& t : col) n += t.*flag;
    return n;
}

// The constant exists for its initialiser: running the lambda during static initialisation
// registers the commands, with no call from elsewhere.
const bool kCommands = [] {
    ScriptRunner::RegisterCommand("tap-sea", "tap-sea WX WY   (a tap on the screen where the world point is)",
                                  [](ScriptRunner::Context& c, std::string& e) {
                                      eng::Vec2 at;
                                      if (!ReadPoint(c, at, e)) return false;
                                      eng::Camera* cam = eng::Camera::main();
                                      if (!cam) return e = "no camera", false;
                                      // The world point is taken at z 0 and projected through the
                                      // current main camera, so the same WX WY lands elsewhere on
                                      // the screen once the camera has moved.
                                      const eng::Vec3 s = cam->WorldToScreenPoint({at.x, at.y, 0});
                                      return Tap(c, {s.x, s.y}, e);
                                  });
    ScriptRunner::RegisterCommand("tap-at", "tap-at SX SY   (a tap at a point of the virtual screen, origin lower left)",
                                  [](ScriptRunner::Context& c, std::string& e) {
                                      eng::Vec2 at;
                                      // A failed read stops the expression before Tap, which keeps
                                      // its message and avoids a tap at unset coordinates.
                                      return ReadPoint(c, at, e) && Tap(c, at, e);
                                  });
    ScriptRunner::RegisterCommand(
        "battle-end", "battle-end win|lose [TYPE KEY]   (the battle's return: the fleet cleared, then the scene it routes to)",
        [](ScriptRunner::Context& c, std::string& e) {
            // The count is tested first, so args[0] exists when it is read. TYPE and KEY come as a
            // pair: "battle-end win 3" is refused, "battle-end win 3 k" is accepted.
            if ((c.args.size() != 1 && c.args.size() != 3) || (c.args[0] != "win" && c.args[0] != "lose"))
                return e = "needs win or lose, then optionally TYPE KEY", false;
            if (c.args.size() == 3) {
                int type = 0;
                // The range check comes before the cast to the enum. With the short form, the
                // enemy type and key keep the values they already have.
                if (!ReadInt(c.args[1], type) || type < 0 || type > 11) return e = "TYPE is an enemy kind 0 to 11", false;
                BattleSceneInitData::enemyShipType = static_cast<NpcTypeName_TypeId>(type);
                BattleSceneInitData::key = c.args[2];
            }
            // The result is stored before the two calls that end the battle, and the clearing of
            // the fleet goes before the change of scene.
            BattleSceneInitData::isLose = c.args[0] == "lose";
            TileMapUtil::EnemyClear();
            TileMapUtil::EndBattleScene();
            c.harness.Step(1);
            return true;
        });
    return true;
}();

// Wraps a reader so that it runs just when a section with tiles is loaded; otherwise the key
// reports an error instead of a count of 0.
template <class F> ExpectValues::Reader AtSea(F f) {
    return [f](std::string& e) -> std::optional<std::string> {
        if (!Grid::map || Grid::map->tiles.empty()) return e = "no section at sea", std::nullopt;
        return f(e);
    };
}

// The registrations are chained with &&, so one that returned false would keep those after it from
// running.
const bool kKeys =
    ExpectValues::Register("sea.tile", [](std::string& e) -> std::optional<std::string> {
        eng::GameObject* g = Grid::player.get();
        if (!g) return e = "no ship at sea", std::nullopt;
        const eng::Vec3 p = g->transform()->position();
        // Uses the ship's bare transform, without the probe offset that GetPlayerPosition adds.
        // Column 12 and row 7 read as "12_7".
        const X_Y t = LocationUtil::FindLocation(p.x, p.y);
        return std::to_string(t.x) + "_" + std::to_string(t.y);
    }) &&
    ExpectValues::Register("sea.forward", [](std::string& e) -> std::optional<std::string> {
        ExplorePlayer* p = Ship();
        if (!p) return e = "no ship at sea", std::nullopt;
        // The heading last chosen; it stays the same when the ship anchors, so it does not tell
        // whether the ship is moving.
        return p->forward;
    }) &&
    ExpectValues::Register("sea.wind", [](std::string&) -> std::optional<std::string> {
        return WindUtil::windd() + "/" + WindUtil::windp();
    }) &&
    ExpectValues::Register("sea.buffspeed", [](std::string&) -> std::optional<std::string> {
        // The ship rewrites this value both while sailing and when it anchors, so at rest it reads
        // the team's speed.
        return std::to_string(WindUtil::buffspeed());
    }) &&
    ExpectValues::Register("sea.chase", [](std::string&) -> std::optional<std::string> {
        return std::to_string(BattleSceneInitData::chaseNumber);
    }) &&
    ExpectValues::Register("timer.frame", [](std::string& e) -> std::optional<std::string> {
        if (!Grid::userData) return e = "no game", std::nullopt;
        return std::to_string(Grid::userData->timer.frameCounter);
    }) &&
    ExpectValues::Register("team.food", [](std::string& e) -> std::optional<std::string> {
        if (!Grid::userData) return e = "no game", std::nullopt;
        return std::to_string(Grid::userData->team.totalFood);
    }) &&
    ExpectValues::Register("map.shown", AtSea([](std::string&) -> std::optional<std::string> {
        return std::to_string(CountTiles(&MapTile::show));
    })) &&
    ExpectValues::Register("map.explored", AtSea([](std::string&) -> std::optional<std::string> {
        return std::to_string(CountTiles(&MapTile::explore));
    }));

}  // namespace
