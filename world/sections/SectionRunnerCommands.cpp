// Runner steps for the sea-map sections: load one, put the ship on a tile, clear fog and test the
// border wall. The ship and the walls are the sea map's own ("scene Main" first).
#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "data/rows/Cells.h"
#include "shell/core/Grid.h"
#include "shell/script/ExpectValues.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "world/Map.h"
#include "world/MapSaveData.h"
#include "world/sections/MapChangeUtil.h"

namespace {
using eng::testing::ScriptRunner;

// The whole text must be one number: "12a", " 5", "+5", an empty string and a value too big for
// int are all refused. "-3" is accepted, so the range is the caller's concern.
bool ReadInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// Shared by the tile commands and leaves row and col counted from 1. They may already be
// overwritten when this returns false, so use them only after true.
bool ReadTile(const ScriptRunner::Context& c, int& row, int& col, std::string& e) {
    if (c.args.size() != 2 || !ReadInt(c.args[0], row) || !ReadInt(c.args[1], col))
        return e = "needs ROW COL, whole numbers", false;
    if (row < 1 || row > Map::kSide || col < 1 || col > Map::kSide) return e = "ROW and COL run from 1 to 100", false;
    return true;
}

bool LoadSection(const std::string& id, std::string& e) {
    // Going to another section this way is a section change: its fleets are built afresh.
    if (Map::FleetsSection() && *Map::FleetsSection() != id) Map::ResetMoveObjects();
    // Built apart from the loaded section, so a failed load leaves Grid::map and mapNum as they
    // were. The fleet reset above has already happened by then and is not undone.
    auto map = std::make_shared<Map>();
    if (!map->InitMap(id)) return e = "section " + id + " does not load (see the log)", false;
    Grid::map = map;
    ExploreSceneInitData::mapNum = id;
    return true;
}

// The variable exists for its initializer, which registers the commands when the program's static
// objects are set up. A handler reports failure by filling e and returning false.
const bool kRegistered = [] {
    ScriptRunner::RegisterCommand(
        "section-load", "section-load ID   (section ID as Grid.map, the scene left as it is)",
        [](ScriptRunner::Context& c, std::string& e) {
            if (c.args.size() != 1) return e = "needs ID", false;
            if (!LoadSection(c.args[0], e)) return false;
            c.harness.Step(1);
            return true;
        });
    ScriptRunner::RegisterCommand("sea-ship", "sea-ship ROW COL   (the ship on that tile's centre)",
                                  [](ScriptRunner::Context& c, std::string& e) {
                                      int row = 0, col = 0;
                                      if (!ReadTile(c, row, col, e)) return false;
                                      eng::GameObject* ship = Grid::player.get();
                                      if (!ship) return e = "no ship at sea (scene Main first)", false;
                                      // Tiles are 0.7 world units wide, rows run along x and
                                      // columns along y, and the half step back from a count
                                      // starting at 1 gives the centre. Row 6, column 8 is x 0.7 *
                                      // 5.5 = 3.85 and y 0.7 * 7.5 = 5.25.
                                      ship->transform()->SetPosition({0.7f * (row - 0.5f), 0.7f * (col - 0.5f), 0});
                                      c.harness.Step(1);
                                      return true;
                                  });
    ScriptRunner::RegisterCommand("fog-clear", "fog-clear ROW COL   (clears the fog over a tile, as the ship does)",
                                  [](ScriptRunner::Context& c, std::string& e) {
                                      int row = 0, col = 0;
                                      if (!ReadTile(c, row, col, e)) return false;
                                      // Both are needed below: the map clears the mist and its
                                      // save data takes the explored mark.
                                      if (!Grid::map || !Grid::map->mapSaveData) return e = "no section loaded", false;
                                      Grid::map->RemoveMist(row, col);
                                      // RemoveMist takes the tile counted from 1, while explore is
                                      // indexed from 0, so tile 6 8 is marked at [5][7].
                                      Grid::map->mapSaveData->explore[row - 1][col - 1] = true;
                                      return true;
                                  });
    ScriptRunner::RegisterCommand("wall-test", "wall-test   (one wall test of the ship; fails when it touches none)",
                                  [](ScriptRunner::Context& c, std::string& e) {
                                      if (!Grid::player) return e = "no ship at sea (scene Main first)", false;
                                      // A false result means no wall was touched and is turned
                                      // into a failure, so a script can assert that the ship
                                      // stands at the border.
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
        // Anything but two parts leaves row and col empty, so "6" and "6_8_1" end in the same
        // message as a number out of range.
        auto f = rows::Split(rest, '_');
        std::optional<int32_t> row = f.size() == 2 ? rows::ReadInt(f[0]) : std::nullopt;
        std::optional<int32_t> col = f.size() == 2 ? rows::ReadInt(f[1]) : std::nullopt;
        if (!row || !col || *row < 1 || *row > Map::kSide || *col < 1 || *col > Map::kSide)
            return e = "ROW_COL must be two whole numbers from 1 to 100", std::nullopt;
        if (!Grid::map) return e = "no section loaded", std::nullopt;
        // Reads the flag on the loaded map's tile, not the explore mark in the save data that
        // fog-clear writes.
        return Grid::map->tiles[static_cast<size_t>(*row - 1)][static_cast<size_t>(*col - 1)].explore ? "1" : "0";
    });

// ship.x, ship.y: the ship's world position at sea, in the shortest text that reads back the same.
std::optional<std::string> ShipCoordinate(bool x, std::string& e) {
    eng::GameObject* ship = Grid::player.get();
    if (!ship) return e = "no ship at sea", std::nullopt;
    const eng::Vec3 p = ship->transform()->position();
    char buf[32];
    // Without a precision argument to_chars picks the shortest form that reads back to the same
    // float, such as 3.85. It writes no terminating zero, so the string is built from the end
    // pointer.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x ? p.x : p.y);
    if (ec != std::errc()) return e = "the position does not print", std::nullopt;
    return std::string(buf, end);
}
// The && means ship.y is registered only if registering ship.x returned true.
const bool kShipKeys = ExpectValues::Register("ship.x", [](std::string& e) { return ShipCoordinate(true, e); }) &&
                       ExpectValues::Register("ship.y", [](std::string& e) { return ShipCoordinate(false, e); });

}  // namespace
