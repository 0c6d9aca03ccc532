#pragma once
// The loaded sea-map section (Grid.map): its layout "MapData/<id>", its "map" row and its saved
// state. So far it reads the ports and cities of the layout and binds the saved state; the tiles,
// floating objects, monsters and fleets come with the sea map.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/rows/world/MapConf.h"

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

    std::string mapNum;
    MapConf mapConf;
    std::shared_ptr<MapSaveData> mapSaveData;  // shared with UserData.mapDataDictionary
    std::vector<MapPort> ports;   // layout order
    std::vector<MapCity> cities;  // layout order
    std::string terrain;
    std::string giftbattle;

    Map() = default;

    // Loads section `id`: layout, row, and the saved state (created when missing). False, after an
    // error line naming the section and what is wrong, when the layout or row cannot be read; the
    // map then holds what it held before.
    bool InitMap(const std::string& id);
    // Forgets the moving fleets; none are kept yet.
    static void ResetMoveObjects();

    // Readers of a parsed layout. A malformed entry fails the whole list (none, with `error`).
    static std::optional<std::vector<MapPort>> GetPorts(const Layout& layout, std::string* error = nullptr);
    static std::optional<std::vector<MapCity>> GetCities(const Layout& layout, std::string* error = nullptr);
    static std::optional<MapPort> GetPortInfo(const Layout& layout, const std::string& portId);
};
