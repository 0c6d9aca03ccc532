/*
 * Loads one sea-map section and answers queries on parsed layouts. InitMap first reads the layout,
 * the rows and the fleet speeds into locals, and only when all of them are good does it fill the
 * members, so a failed load changes nothing. Floating objects and monsters are rebuilt on each
 * load and flagged from the section's clear lists. Fleets live in static lists shared by every Map
 * and are reused while fleetsSection_ names the same section. Merchant and war fleets also share
 * their state objects with MapSaveData, so a change on one side shows on the other.
 */
#include "world/Map.h"

#include <algorithm>

#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "engine/core/Log.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "world/MapSaveData.h"
#include "world/sections/MapLayout.h"

namespace {

bool Listed(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// The layout's objects in order, each flagged when its key is in the clear list.
template <class T>
std::vector<T> Placed(const MapLayout::Keyed<T>& entries, const std::vector<std::string>& cleared, bool T::*flag) {
    // Copies each object before flagging it, so nothing of an earlier load survives here except
    // what the clear list says.
    std::vector<T> out;
    for (auto& [key, e] : entries) {
        out.push_back(e);
        out.back().*flag = Listed(cleared, key);
    }
    return out;
}

// Fleets kept by layout key: an existing one is reused (position and all), a new one built with
// `fresh`; either way its flag follows the clear list.
template <class T, class Fresh = void (*)(T&)>
void KeepByKey(Map::ByKey<T>& kept, const MapLayout::Keyed<T>& entries, const std::vector<std::string>& cleared,
               bool T::*flag, Fresh fresh = [](T&) {}) {
    for (auto& [key, e] : entries) {
        // Indexing inserts an empty pointer for an unknown key, and that empty pointer is what
        // tells a new fleet from a kept one.
        auto& slot = kept[key];
        if (!slot) {
            slot = std::make_shared<T>(e);
            // Runs once in a fleet's life. InitMap scales royal positions here, and scaling them
            // on every load would shrink them by 100 each time.
            fresh(*slot);
        }
        (*slot).*flag = Listed(cleared, key);
    }
}

// A number cell of a row that must be there, or none with `error` set.
std::optional<float> FleetSpeed(const std::string& table, const std::string& id, std::string& error) {
    // An id without a row gets its own message; a row that cannot be fetched, or whose "sp" is not
    // a string holding a number, falls through to the second one.
    if (!rows::TableHas(table, id)) {
        error = "fleet \"" + rows::CutCell(id) + "\" is no row of table \"" + table + "\"";
        return std::nullopt;
    }
    auto found = rows::FindRow(table, id);
    std::optional<float> sp;
    if (found) {
        auto it = found->row->find("sp");
        if (it != found->row->end() && it->is_string()) sp = rows::ReadFloat(it->get<std::string>());
    }
    if (!sp) error = "table \"" + table + "\" row \"" + rows::CutCell(id) + "\" has no readable \"sp\"";
    return sp;
}

// Binds the path fleets of one list (merchants or war fleets) to the section's saved states, the
// state objects shared between the two.
void BindPathFleets(std::vector<std::shared_ptr<PathFleetData>>& kept, const std::vector<PathFleetData>& layout,
                    const std::vector<float>& speeds, SaveMap<std::shared_ptr<MerchantSaveState>>& saved) {
    // Read once for the whole list; it decides below which of two differing state objects
    // survives.
    const bool fromShipBody = LoadingSceneInitData::preSceneName == "ShipBody";
    // A fleet's identity is its place in the layout list. The index k links layout, speeds and
    // kept, so speeds needs one entry per layout entry, in the same order.
    for (size_t k = 0; k < layout.size(); ++k) {
        // Since k rises by one, a missing fleet is always the next one, and push_back puts it at
        // index k.
        if (kept.size() <= k) {
            auto fleet = std::make_shared<PathFleetData>(layout[k]);
            fleet->x = layout[k].x / 100.0f;
            fleet->y = layout[k].y / 100.0f;
            // A row speed of 10 becomes 10 * SPEED_TO_PIXEL / 60 * 0.7, about 0.117 *
            // SPEED_TO_PIXEL.
            fleet->sp = speeds[k] * Global::SPEED_TO_PIXEL / 60.0f * 0.7f;
            // Replaces the key copied from the layout, because the saved states are filed under
            // the list index: the third fleet has key "2".
            fleet->key = std::to_string(k);
            fleet->merchantSaveState = std::make_shared<MerchantSaveState>(MerchantSaveState::New(fleet->x, fleet->y));
            kept.push_back(std::move(fleet));
        }
        PathFleetData& fleet = *kept[k];
        // Afterwards the slot and the fleet hold the same object. An empty slot takes the fleet's
        // state, and an equal pointer needs nothing.
        auto& slot = saved[fleet.key];
        if (!slot) {
            slot = fleet.merchantSaveState;
        } else if (slot != fleet.merchantSaveState) {
            // Taken over before either pointer is replaced, so the saved battle flag survives
            // whichever object is kept.
            fleet.merchantSaveState->battle = slot->battle;
            // Only the ship interior hands back a state the fleet had not taken yet.
            if (fromShipBody) fleet.merchantSaveState = slot;
            else slot = fleet.merchantSaveState;
        }
        // A kept or adopted state may point past the end of this path: with 5 points, a counter of
        // 9 becomes 4, the last index. A one-point path brings the initial counter of 1 down to 0.
        const auto points = static_cast<int32_t>(fleet.path.size());
        MerchantSaveState& state = *fleet.merchantSaveState;
        if (state.m_pathTileIndexCounter >= points) state.m_pathTileIndexCounter = points - 1;
    }
}

}  // namespace

// The grid has its full size from the start, so TileAt can index it before any section is loaded.
Map::Map() : tiles(kSide, std::vector<MapTile>(kSide)) {}

std::optional<std::vector<MapPort>> Map::GetPorts(const Layout& layout, std::string* error) {
    std::string why;
    auto out = MapLayout::ReadPorts(layout, why);
    if (!out && error) *error = why;
    return out;
}

std::optional<std::vector<MapCity>> Map::GetCities(const Layout& layout, std::string* error) {
    std::string why;
    auto out = MapLayout::ReadCities(layout, why);
    if (!out && error) *error = why;
    return out;
}

// Reads all ports on each call and returns the first match in layout order. A malformed layout
// gives the same empty result as an unknown id, since no error text is asked for.
std::optional<MapPort> Map::GetPortInfo(const Layout& layout, const std::string& portId) {
    auto ports = GetPorts(layout);
    if (!ports) return std::nullopt;
    for (const MapPort& p : *ports)
        if (p.portTypeId == portId) return p;
    return std::nullopt;
}

// Unlike InitMap, which keeps only the first fishing spot, this returns all of them.
std::vector<MapFish> Map::GetFishs(const Layout& layout) {
    std::string error;
    auto fish = MapLayout::ReadFishings(layout, error);
    std::vector<MapFish> out;
    if (!fish) {
        tLog::LogError("Map::GetFishs: " + error, "");
        return out;
    }
    for (auto& [key, f] : *fish) {
        MapFish only;
        only.row = f.row;
        only.col = f.col;
        only.fishingRank = FishingRank::SS;  // zero, as a spot-less section has
        out.push_back(only);
    }
    return out;
}

std::vector<MapMonster> Map::GetMonsters(const Layout& layout, const std::string& mapNum) {
    std::vector<MapMonster> out;
    if (!Grid::userData) return out;
    // Uses find, not indexing, so asking about a section the player has not met does not create an
    // entry for it. The check comes before the layout is read, so such a section logs no layout
    // error either.
    auto section = Grid::userData->mapDataDictionary.find(mapNum);
    if (section == Grid::userData->mapDataDictionary.end() || !section->second) return out;
    std::string error;
    auto monsters = MapLayout::ReadMonsters(layout, error);
    if (!monsters) {
        tLog::LogError("Map::GetMonsters: section " + mapNum + ": " + error, "");
        return out;
    }
    for (auto& [key, m] : *monsters) {
        // The clear list is searched for the text TileText makes of row and column, not for the
        // layout key.
        if (Listed(section->second->monstersClear, MapLayout::TileText(m.row, m.col))) continue;
        MapMonster only;
        only.row = m.row;
        only.col = m.col;
        out.push_back(only);
    }
    return out;
}

std::string Map::GetTileTypeByRow(const Layout& tiles, int row, int col) {
    // The order of the tests matters: negative values are ruled out before the cast to size_t, and
    // the row before its columns are looked at.
    if (!tiles.is_array() || row < 0 || static_cast<size_t>(row) >= tiles.size() || !tiles[row].is_array() || col < 0 ||
        static_cast<size_t>(col) >= tiles[row].size()) {
        eng::Log::Warning("Map::GetTileTypeByRow: tile [", row, ", ", col, "] is off the layout's tiles");
        return "";
    }
    // A tile that is no object, or has no string "typeId", gives "" without a warning; only a
    // position off the table warns.
    const Layout& tile = tiles[row][col];
    auto it = tile.is_object() ? tile.find("typeId") : tile.end();
    if (!tile.is_object() || it == tile.end() || !it->is_string()) return "";
    return it->get<std::string>();
}

// Turns 1-based section coordinates into 0-based indices, x being the row: (1, 100) is
// tiles[0][99]. The pointer holds only until InitMap refills the grid.
MapTile* Map::TileAt(int x, int y, const char* op) {
    if (x < 1 || x > kSide || y < 1 || y > kSide) {
        eng::Log::Warning("Map::", op, ": tile (", x, ", ", y, ") is off the section; ignored");
        return nullptr;
    }
    return &tiles[static_cast<size_t>(x - 1)][static_cast<size_t>(y - 1)];
}

// Changes the loaded tile only. The next InitMap copies the saved fog grid over it, so a tile
// cleared here alone is fogged again.
void Map::RemoveMist(int x, int y) {
    if (MapTile* t = TileAt(x, y, "RemoveMist")) t->explore = true;
}

void Map::TileShow(int x, int y) {
    if (MapTile* t = TileAt(x, y, "TileShow")) t->show = true;
}

// Keep every step that can fail above the log line that names the path. Below it members and
// fleets are overwritten, and there is no way back to the former section.
bool Map::InitMap(const std::string& id) {
    const std::string path = Global::mapPathBase + id;
    // Logs the reason with the layout path and returns false, so each check can end in one return
    // statement.
    auto fail = [&](const std::string& why) {
        tLog::LogError("Map::InitMap: section layout " + path + ": " + why + "; section not loaded", "");
        return false;
    };
    JsonDataManager::Table text = JsonDataManager::getResource(path);
    if (!text) return fail("missing or not JSON");
    std::string error;
    auto layout = MapLayout::Read(*text, error);
    if (!layout) return fail(error);
    auto conf = MapConf::ById(id);
    if (!conf) return fail("no row in table \"map\"");
    std::string newLandforms;
    {
        // When no row is found the iterator is only a placeholder, so the test below must look at
        // found before it compares the iterator.
        auto found = rows::TableHas("terrain", layout->terrain) ? rows::FindRow("terrain", layout->terrain) : std::nullopt;
        auto it = found ? found->row->find("landforms") : rows::Json::const_iterator{};
        if (!found || it == found->row->end() || !it->is_string())
            return fail("\"terrain\" \"" + rows::CutCell(layout->terrain) + "\" has no \"landforms\" in table \"terrain\"");
        newLandforms = it->get<std::string>();
    }
    // Every fleet must name a row of its table before anything changes.
    auto rowOf = [&](const char* key, const std::string& entry, const std::string& fleet, const char* table) {
        // On failure the message goes into error, which each caller hands straight to fail.
        if (rows::TableHas(table, fleet)) return true;
        error = std::string("\"") + key + "\" entry \"" + entry + "\": fleet \"" + rows::CutCell(fleet) +
                "\" is no row of table \"" + table + "\"";
        return false;
    };
    for (auto& [key, p] : layout->pirates)
        if (!rowOf("pirates", key, p.id, "pfleet")) return fail(error);
    if (layout->treasures)
        for (auto& [key, t] : *layout->treasures)
            if (!rowOf("treasures", key, t.id, "tfleet")) return fail(error);
    if (layout->royals)
        for (auto& [key, r] : *layout->royals)
            if (!rowOf("royals", key, r.id, "kfleet")) return fail(error);
    // Filled in layout order, because BindPathFleets matches speeds to fleets by index.
    std::vector<float> merchantSpeeds, warSpeeds;
    for (const PathFleetData& f : layout->merchants) {
        auto sp = FleetSpeed("mfleet", f.id, error);
        if (!sp) return fail("\"merchants\" entry \"" + f.key + "\": " + error);
        merchantSpeeds.push_back(*sp);
    }
    if (layout->warFleets)
        for (const PathFleetData& f : *layout->warFleets) {
            auto sp = FleetSpeed("wfleet", f.id, error);
            if (!sp) return fail("\"warFleet\" entry \"" + f.key + "\": " + error);
            warSpeeds.push_back(*sp);
        }

    tLog::Log("Map::InitMap " + path, "", 1);
    // The fleets are kept by key and place only: another section's would take this one's states.
    if (fleetsSection_ && *fleetsSection_ != id) {
        eng::Log::Warning("Map::InitMap: the fleets kept are section ", *fleetsSection_, "'s; section ", id,
                          " builds its own");
        ResetMoveObjects();
    }
    // Must follow the reset, which clears this id together with the fleets.
    fleetsSection_ = id;

    mapNum = id;
    ports = std::move(layout->ports);
    mapConf = std::move(*conf);
    terrain = layout->terrain;
    giftbattle = layout->giftbattle;
    landforms = std::move(newLandforms);
    // With a player the state is shared with the save. Without one this map gets a blank state of
    // its own, which no player data refers to.
    mapSaveData = Grid::userData ? Grid::userData->GetMapSaveData(id) : std::make_shared<MapSaveData>(id);
    MapSaveData& saved = *mapSaveData;

    // Fresh tiles drop the object flags and shown marks of the last load, so every mark call has
    // to come after this.
    tiles.assign(kSide, std::vector<MapTile>(kSide));
    for (size_t i = 0; i < layout->tiles.size(); ++i)
        for (size_t j = 0; j < layout->tiles[i].size(); ++j) {
            MapTile& t = tiles[i][j];
            // Needs landforms already set above, as it is put in front of each cell's text.
            t.id = landforms + layout->tiles[i][j];
            t.explore = saved.explore[i][j];
        }
    // Takes 1-based positions. An object off the grid is skipped without a warning and stays in
    // its own list; just no tile is flagged for it.
    auto mark = [&](int16_t row, int16_t col, bool MapTile::*flag) {
        if (row >= 1 && row <= kSide && col >= 1 && col <= kSide) tiles[row - 1][col - 1].*flag = true;
    };
    for (const MapPort& p : ports) mark(p.row, p.col, &MapTile::hasPort);

    floatings = Placed(layout->floatings, saved.floatingsClear, &MapFloating::pickup);
    for (const MapFloating& f : floatings) mark(f.row, f.col, &MapTile::hasFloating);

    KeepByKey(pirates, layout->pirates, saved.piratesClear, &MapPirate::battle);
    // When the layout has no such block the kept list is left alone; after a change of section it
    // is already empty.
    if (layout->treasures) KeepByKey(treasures, *layout->treasures, saved.treasuresClear, &MapTreasures::disappear);
    if (layout->royals)
        KeepByKey(royals, *layout->royals, saved.royalsClear, &MapRoyals::battle, [](MapRoyals& r) {
            // Layout units become world units, 250 giving 2.5. originPos is taken after the
            // division so that both use the same scale.
            r.x /= 100.0f;
            r.y /= 100.0f;
            r.originPos = {r.x, r.y, 0.0f};
        });

    // Cleared first, so a section without fishing spots does not keep the last section's spot.
    // Only the first entry is used.
    mapFish = MapFish{};
    if (!layout->fishings.empty()) {
        mapFish = layout->fishings.front().second;
        mapFish.x /= 100.0f;
        mapFish.y /= 100.0f;
    }

    monsters = Placed(layout->monsters, saved.monstersClear, &MapMonster::battle);
    for (const MapMonster& m : monsters) mark(m.row, m.col, &MapTile::hasMonsters);

    cities = std::move(layout->cities);
    for (const MapCity& c : cities) mark(c.row, c.col, &MapTile::hasCity);

    // The saved maps are passed by reference, so the states of newly built fleets enter the save
    // here.
    BindPathFleets(merchants, layout->merchants, merchantSpeeds, saved.merchantsState);
    if (layout->warFleets) BindPathFleets(warFleets, *layout->warFleets, warSpeeds, saved.warFleetState);
    return true;
}

// Empties the lists for every Map, as they are static. Path fleet states stay alive in the saved
// sections, and the next load takes their battle flags from there.
void Map::ResetMoveObjects() {
    pirates.clear();
    treasures.clear();
    merchants.clear();
    warFleets.clear();
    royals.clear();
    fleetsSection_.reset();
}
