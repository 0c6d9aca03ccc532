#pragma once
// The loaded sea-map section (Grid.map): its layout "MapData/<id>", its "map" row and its saved
// state, with the tiles, ports, villages, floating objects, monsters, fishing spot and fleets of the
// layout bound to that state. The fleets are kept by the class across loads, so they keep their
// positions while the player is in a battle, a port or the ship interior.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/rows/world/MapConf.h"
#include "world/sections/MapFish.h"
#include "world/sections/MapFloating.h"
#include "world/sections/MapMonster.h"
#include "world/sections/MapPirate.h"
#include "world/sections/MapRoyals.h"
#include "world/sections/MapTile.h"
#include "world/sections/MapTreasures.h"
#include "world/sections/PathFleetData.h"

class MapSaveData;

enum class PortGroupTypeName_TypeId : int16_t { normal = 0, supplyPort = 1, main = 2, palace = 3, city = 4 };

class MapPort {
public:
    std::string portTypeId;  // "port" row; "0" for a supply port without one
    ::PortGroupTypeName_TypeId PortGroupTypeName_TypeId = ::PortGroupTypeName_TypeId::normal;
    int16_t portPosX = 0;
    int16_t portPosY = 0;
    int16_t row = 0;
    int16_t col = 0;
};

struct MapCity {
    std::string cityTypeId;
    int16_t row = 0;
    int16_t col = 0;
    std::string villageId;
};

class Map {
public:
    using Layout = nlohmann::ordered_json;
    template <class T> using ByKey = nlohmann::ordered_map<std::string, std::shared_ptr<T>>;  // layout order
    static constexpr int kSide = 100;

    std::string mapNum;
    MapConf mapConf;
    std::shared_ptr<MapSaveData> mapSaveData;  // shared with UserData.mapDataDictionary
    std::vector<MapPort> ports;   // layout order
    std::vector<MapCity> cities;  // layout order
    std::vector<std::vector<MapTile>> tiles;  // [row - 1][col - 1], 100 x 100
    std::vector<MapFloating> floatings;
    std::vector<MapMonster> monsters;
    MapFish mapFish;
    std::string terrain;
    std::string giftbattle;
    std::string landforms;  // prefix of every tile id

    // The fleets, kept by the class until ResetMoveObjects.
    inline static ByKey<MapPirate> pirates;
    inline static ByKey<MapTreasures> treasures;
    inline static ByKey<MapRoyals> royals;
    inline static std::vector<std::shared_ptr<PathFleetData>> merchants;
    inline static std::vector<std::shared_ptr<PathFleetData>> warFleets;

    Map();

    // Loads section `id` (layout, "map" row, terrain, saved state, created when missing). The layout
    // is read whole first: on any fault one error line names the layout, the key and the entry, and
    // false leaves this map, the fleets and the player's saved sections as they were.
    bool InitMap(const std::string& id);
    // Clears the fog over tile (row x, column y), both 1 to 100; a tile off the section is ignored
    // with a warning. The saved fog grid is the sea scene's to mark.
    void RemoveMist(int x, int y);
    // Marks tile (row x, column y) as shown; off the section it is ignored with a warning.
    void TileShow(int x, int y);
    // Forgets every fleet, so the next InitMap builds them from its layout.
    static void ResetMoveObjects();
    // The section whose layout filled the fleets; none after a reset.
    static const std::optional<std::string>& FleetsSection() { return fleetsSection_; }

    // Readers of a parsed layout; none touches the loaded section. A malformed entry fails the
    // whole list (none, with `error`; the plain lists are empty after an error line).
    static std::optional<std::vector<MapPort>> GetPorts(const Layout& layout, std::string* error = nullptr);
    static std::optional<std::vector<MapCity>> GetCities(const Layout& layout, std::string* error = nullptr);
    static std::optional<MapPort> GetPortInfo(const Layout& layout, const std::string& portId);
    // Every "fishings" entry with only its row and column.
    static std::vector<MapFish> GetFishs(const Layout& layout);
    // The monsters not beaten this year in section `mapNum`, with only row and column; empty when
    // the player has never been there.
    static std::vector<MapMonster> GetMonsters(const Layout& layout, const std::string& mapNum);
    // The "typeId" of tiles[row][col], 0-based; "" (with a warning) off the table.
    static std::string GetTileTypeByRow(const Layout& tiles, int row, int col);

private:
    MapTile* TileAt(int x, int y, const char* op);
    inline static std::optional<std::string> fleetsSection_;
};
