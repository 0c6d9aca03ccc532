/*
 * Works out which ship models a port offers and which port the game is in. GetData first stores
 * the port's row in configData and its map row in currentArea, then filters the table "ship" by
 * grade and sea area. GetPortQuality and ShipInArea read those two stored rows, so they give
 * useful answers only after GetData has set them.
 */
#include "fleet/shipyard/BuildShip.h"

#include "data/fleet/Ship.h"
#include "data/rows/fleet/QualitySort.h"
#include "port/PortSceneManager.h"
#include "shell/log/tLog.h"
#include "shell/scene/PortSceneInitData.h"

REGISTER_COMPONENT(BuildShip);

namespace {
// A missing row, a missing column and a value that is not text all read as an empty string, so
// callers need no checks of their own.
std::string Cell(const JsonDataManager::Table& row, const char* column) {
    if (!row || !row->is_object()) return "";
    auto it = row->find(column);
    return it != row->end() && it->is_string() ? it->get<std::string>() : "";
}
}  // namespace

std::optional<int> BuildShip::GetPortQuality() const {
    const std::string grade = Cell(configData, "industrial");
    auto q = QualityValue(grade);
    if (!q) tLog::LogError("table port, row " + Cell(configData, "id") + ", column industrial: \"" + grade + "\" is no grade", "");
    return q;
}

bool BuildShip::ShipInArea(const std::string& shipArea) const {
    const std::string area = Cell(currentArea, "area");
    size_t start = 0;
    // The loop cuts the list at its commas. For "3,11" it compares "3", then "11", then start
    // becomes 5, past the size of 4, and it ends. Entries are compared as written, so a space
    // after a comma would prevent a match.
    while (start <= shipArea.size()) {
        size_t comma = shipArea.find(',', start);
        if (comma == std::string::npos) comma = shipArea.size();
        if (shipArea.compare(start, comma - start, area) == 0 && comma - start == area.size()) return true;
        start = comma + 1;
    }
    return false;
}

std::vector<std::shared_ptr<Ship>> BuildShip::GetData(const PortConf& conf) {
    dataArray.clear();
    configData = JsonDataManager::getDataById("port", conf.id);
    if (!configData || !configData->is_object()) {
        tLog::LogError("BuildShip: table port has no row \"" + conf.id + "\"; nothing offered", "");
        return dataArray;
    }
    const std::string mapId = Cell(configData, "area");
    // The port's own area column holds the id of a map row; the sea area that ships are matched
    // against is that row's area column.
    currentArea = JsonDataManager::getDataById("map", mapId);
    if (!currentArea || !currentArea->is_object()) {
        tLog::LogError("BuildShip: table map has no row \"" + mapId + "\"; nothing offered", "");
        return dataArray;
    }
    tLog::Log("currentArea:" + Cell(currentArea, "area"), "", 1);
    const std::optional<int> q = GetPortQuality();
    auto ships = JsonDataManager::getData("ship");
    if (!q || !ships || !ships->is_object()) return dataArray;
    for (auto it = ships->begin(); it != ships->end(); ++it) {
        const auto& row = it.value();
        auto cell = [&](const char* c) {
            auto f = row.find(c);
            return f != row.end() && f->is_string() ? f->get<std::string>() : std::string();
        };
        const std::string rank = cell("rank");
        auto grade = QualityValue(rank);
        // A model with a bad grade is logged and skipped, and the others are still offered.
        if (!grade) {
            tLog::LogError("table ship, row " + it.key() + ", column rank: \"" + rank + "\" is no grade; not offered", "");
            continue;
        }
        if (*grade > *q || !ShipInArea(cell("area"))) continue;
        // The table key serves as the model id; a model that Create cannot make is left out.
        if (auto ship = Ship::Create(it.key())) dataArray.push_back(ship);
    }
    return dataArray;
}

std::optional<PortConf> BuildShip::CurrentPort() {
    // A port scene with a filled row comes first; the id kept in PortSceneInitData is used only
    // when there is none.
    if (PortSceneManager* scene = PortSceneManager::Find(); scene && !scene->portConf.id.empty()) return scene->portConf;
    const std::string id = PortSceneInitData::portTypeId.value_or("");
    // An empty id is not looked up, and ends in the same error line as an unknown one.
    auto conf = id.empty() ? std::nullopt : PortConf::ById(id);
    if (!conf) tLog::LogError("BuildShip: no port row for the port scene (\"" + id + "\")", "");
    return conf;
}
