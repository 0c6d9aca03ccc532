#include "world/Map.h"

#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "world/MapSaveData.h"

namespace {

// Layout values are written as text or as numbers; both are read as text and parsed.
std::optional<std::string> Text(const Map::Layout& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return it->dump();
    return std::nullopt;
}

std::optional<int16_t> Short(const Map::Layout& entry, const char* key) {
    auto text = Text(entry, key);
    if (!text) return std::nullopt;
    auto v = rows::ReadInt(*text);
    if (!v || *v < INT16_MIN || *v > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(*v);
}

bool Bad(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

std::optional<std::vector<MapPort>> Map::GetPorts(const Layout& layout, std::string* error) {
    auto it = layout.find("ports");
    if (it == layout.end() || !it->is_array()) {
        Bad(error, "\"ports\" is missing or not a list");
        return std::nullopt;
    }
    std::vector<MapPort> out;
    for (size_t i = 0; i < it->size(); ++i) {
        const Layout& e = (*it)[i];
        std::string where = "ports[" + std::to_string(i) + "]";
        if (!e.is_object()) {
            Bad(error, where + " is not an object");
            return std::nullopt;
        }
        MapPort port;
        auto id = Text(e, "portTypeId");
        auto group = Short(e, "PortGroupTypeName_TypeId");
        auto x = Short(e, "portPosX");
        auto y = Short(e, "portPosY");
        auto row = Short(e, "row");
        auto col = Short(e, "col");
        if (!id || !group || !x || !y || !row || !col) {
            Bad(error, where + " lacks a field or holds one that is not a 16-bit number");
            return std::nullopt;
        }
        port.portTypeId = *id;
        port.PortGroupTypeName_TypeId = static_cast<::PortGroupTypeName_TypeId>(*group);
        port.portPosX = *x;
        port.portPosY = *y;
        port.row = *row;
        port.col = *col;
        out.push_back(std::move(port));
    }
    return out;
}

std::optional<std::vector<MapCity>> Map::GetCities(const Layout& layout, std::string* error) {
    auto it = layout.find("cities");
    if (it == layout.end() || !it->is_array()) {
        Bad(error, "\"cities\" is missing or not a list");
        return std::nullopt;
    }
    std::vector<MapCity> out;
    for (size_t i = 0; i < it->size(); ++i) {
        const Layout& e = (*it)[i];
        std::string where = "cities[" + std::to_string(i) + "]";
        auto type = e.is_object() ? Text(e, "cityTypeId") : std::nullopt;
        auto village = e.is_object() ? Text(e, "villageId") : std::nullopt;
        auto row = e.is_object() ? Short(e, "row") : std::nullopt;
        auto col = e.is_object() ? Short(e, "col") : std::nullopt;
        if (!type || !village || !row || !col) {
            Bad(error, where + " lacks a field or holds one of the wrong kind");
            return std::nullopt;
        }
        out.push_back(MapCity{*type, *row, *col, *village});
    }
    return out;
}

std::optional<MapPort> Map::GetPortInfo(const Layout& layout, const std::string& portId) {
    auto ports = GetPorts(layout);
    if (!ports) return std::nullopt;
    for (const MapPort& p : *ports)
        if (p.portTypeId == portId) return p;
    return std::nullopt;
}

bool Map::InitMap(const std::string& id) {
    const std::string path = Global::mapPathBase + id;
    auto fail = [&](const std::string& why) {
        tLog::LogError("Map::InitMap: section layout " + path + ": " + why + "; section not loaded", "");
        return false;
    };
    auto text = JsonDataManager::LoadJsonFromFile(path);
    if (!text) return fail("missing");
    Layout layout = Layout::parse(*text, nullptr, false);
    if (layout.is_discarded() || !layout.is_object()) return fail("not a JSON object");
    std::string error;
    auto newPorts = GetPorts(layout, &error);
    if (!newPorts) return fail(error);
    auto newCities = GetCities(layout, &error);
    if (!newCities) return fail(error);
    auto newTerrain = Text(layout, "terrain");
    auto newGift = Text(layout, "giftbattle");
    if (!newTerrain || !newGift) return fail("\"terrain\" or \"giftbattle\" is missing");
    auto conf = MapConf::ById(id);
    if (!conf) return fail("no row in table \"map\"");

    tLog::Log("Map::InitMap " + path, "", 1);
    mapNum = id;
    ports = std::move(*newPorts);
    cities = std::move(*newCities);
    mapConf = std::move(*conf);
    terrain = *newTerrain;
    giftbattle = *newGift;
    mapSaveData = Grid::userData ? Grid::userData->GetMapSaveData(id) : std::make_shared<MapSaveData>(id);
    return true;
}

void Map::ResetMoveObjects() {}
