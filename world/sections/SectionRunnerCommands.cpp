// Runner steps for the sea-map sections: load one, put the ship on a tile, clear fog and test the
// border wall. While the sea map itself is a stand-in, loading a section also puts a least ship
// and the four border walls into the scene, and so does every entry into "Main" after that.
#include <charconv>
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "explore/ExplorePlayer.h"
#include "explore/ExploreSceneManager.h"
#include "shell/scene/PlaceholderScene.h"
#include "data/rows/Cells.h"
#include "shell/core/Grid.h"
#include "shell/script/ExpectValues.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "world/Map.h"
#include "world/MapSaveData.h"
#include "world/sections/MapChangeUtil.h"

namespace {
using eng::testing::ScriptRunner;

constexpr bool kSeaIsStandIn = std::is_base_of_v<PlaceholderScene, ExploreSceneManager>;

bool ReadInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

bool ReadTile(const ScriptRunner::Context& c, int& row, int& col, std::string& e) {
    if (c.args.size() != 2 || !ReadInt(c.args[0], row) || !ReadInt(c.args[1], col))
        return e = "needs ROW COL, whole numbers", false;
    if (row < 1 || row > Map::kSide || col < 1 || col > Map::kSide) return e = "ROW and COL run from 1 to 100", false;
    return true;
}

// The least ship at the hand-over's position and the walls along the four borders.
eng::Ref<eng::GameObject> g_walls;
bool PlaceLeastSea(std::string& e) {
    const int wall = eng::LayerMask::NameToLayer("Wall");
    if (wall < 0) return e = "no layer \"Wall\" (assets/Settings/Layers)", false;
    if (eng::GameObject* old = Grid::player.get()) eng::Object::Destroy(old);
    if (eng::GameObject* old = g_walls.get()) eng::Object::Destroy(old);
    eng::GameObject* ship = eng::GameObject::Create("PlayerShip");
    auto* player = ship->AddComponent<ExplorePlayer>();
    if (ExploreSceneInitData::forward) player->forward = *ExploreSceneInitData::forward;
    ship->transform()->SetPosition({ExploreSceneInitData::player_x, ExploreSceneInitData::player_y, 0});
    Grid::player = ship;
    eng::GameObject* walls = eng::GameObject::Create("SeaWalls");
    const float side = 0.7f * Map::kSide;
    struct Strip {
        const char* name;
        float x, y, w, h;
    };
    const Strip strips[] = {{"left", 0, side / 2, 0.5f, side},
                            {"right", side, side / 2, 0.5f, side},
                            {"down", side / 2, 0, side, 0.5f},
                            {"up", side / 2, side, side, 0.5f}};
    for (const Strip& s : strips) {
        eng::GameObject* g = eng::GameObject::Create(s.name, walls);
        g->layer = wall;
        g->transform()->SetPosition({s.x, s.y, 0});
        g->AddComponent<eng::BoxCollider2D>()->SetSize({s.w, s.h});
    }
    g_walls = walls;
    return true;
}

bool LoadSection(const std::string& id, std::string& e) {
    // Going to another section this way is a section change: its fleets are built afresh.
    if (Map::FleetsSection() && *Map::FleetsSection() != id) Map::ResetMoveObjects();
    auto map = std::make_shared<Map>();
    if (!map->InitMap(id)) return e = "section " + id + " does not load (see the log)", false;
    Grid::map = map;
    ExploreSceneInitData::mapNum = id;
    return true;
}

// Every later entry into the stand-in sea map builds its section and ship as the sea map will.
int g_entryHook = 0;
void FollowSeaEntries() {
    if (!kSeaIsStandIn || eng::SceneManager::sceneLoaded.Has(g_entryHook)) return;
    g_entryHook = eng::SceneManager::sceneLoaded.Add([](eng::Scene& scene) {
        if (scene.name != "Main" || !ExploreSceneInitData::mapNum) return;
        std::string e;
        if (!LoadSection(*ExploreSceneInitData::mapNum, e) || !PlaceLeastSea(e))
            eng::Log::Error("sea map entry: ", e);
    });
}

const bool kRegistered = [] {
    ScriptRunner::RegisterCommand(
        "section-load", "section-load ID   (section ID as Grid.map; with the stand-in sea map also a ship and walls)",
        [](ScriptRunner::Context& c, std::string& e) {
            if (c.args.size() != 1) return e = "needs ID", false;
            if (!LoadSection(c.args[0], e)) return false;
            if (kSeaIsStandIn) {
                if (!PlaceLeastSea(e)) return false;
                FollowSeaEntries();
            }
            c.harness.Step(1);
            return true;
        });
    ScriptRunner::RegisterCommand("sea-ship", "sea-ship ROW COL   (the ship on that tile's centre)",
                                  [](ScriptRunner::Context& c, std::string& e) {
                                      int row = 0, col = 0;
                                      if (!ReadTile(c, row, col, e)) return false;
                                      eng::GameObject* ship = Grid::player.get();
                                      if (!ship) return e = "no ship at sea (section-load first)", false;
                                      ship->transform()->SetPosition({0.7f * (row - 0.5f), 0.7f * (col - 0.5f), 0});
                                      c.harness.Step(1);
                                      return true;
                                  });
    ScriptRunner::RegisterCommand("fog-clear", "fog-clear ROW COL   (clears the fog over a tile, as the ship does)",
                                  [](ScriptRunner::Context& c, std::string& e) {
                                      int row = 0, col = 0;
                                      if (!ReadTile(c, row, col, e)) return false;
                                      if (!Grid::map || !Grid::map->mapSaveData) return e = "no section loaded", false;
                                      Grid::map->RemoveMist(row, col);
                                      Grid::map->mapSaveData->explore[row - 1][col - 1] = true;
                                      return true;
                                  });
    ScriptRunner::RegisterCommand("wall-test", "wall-test   (one wall test of the ship; fails when it touches none)",
                                  [](ScriptRunner::Context& c, std::string& e) {
                                      if (!Grid::player) return e = "no ship at sea (section-load first)", false;
                                      if (!MapChangeUtil::JudgeMapWall(Grid::player.get()))
                                          return e = "the ship touches no wall", false;
                                      c.harness.Step(1);
                                      return true;
                                  });
    return true;
}();

}  // namespace

namespace {

// fog.ROW_COL: 1 where the loaded section's fog over that tile is cleared, 0 where it is not.
const bool kFogKey = ExpectValues::RegisterFamily(
    "fog.", "fog.ROW_COL", [](const std::string& rest, std::string& e) -> std::optional<std::string> {
        auto f = rows::Split(rest, '_');
        std::optional<int32_t> row = f.size() == 2 ? rows::ReadInt(f[0]) : std::nullopt;
        std::optional<int32_t> col = f.size() == 2 ? rows::ReadInt(f[1]) : std::nullopt;
        if (!row || !col || *row < 1 || *row > Map::kSide || *col < 1 || *col > Map::kSide)
            return e = "ROW_COL must be two whole numbers from 1 to 100", std::nullopt;
        if (!Grid::map) return e = "no section loaded", std::nullopt;
        return Grid::map->tiles[static_cast<size_t>(*row - 1)][static_cast<size_t>(*col - 1)].explore ? "1" : "0";
    });

// ship.x, ship.y: the ship's world position at sea, in the shortest text that reads back the same.
std::optional<std::string> ShipCoordinate(bool x, std::string& e) {
    eng::GameObject* ship = Grid::player.get();
    if (!ship) return e = "no ship at sea", std::nullopt;
    const eng::Vec3 p = ship->transform()->position();
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x ? p.x : p.y);
    if (ec != std::errc()) return e = "the position does not print", std::nullopt;
    return std::string(buf, end);
}
const bool kShipKeys = ExpectValues::Register("ship.x", [](std::string& e) { return ShipCoordinate(true, e); }) &&
                       ExpectValues::Register("ship.y", [](std::string& e) { return ShipCoordinate(false, e); });

}  // namespace
