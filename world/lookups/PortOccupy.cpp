// Who holds a port, how many ports of a sea area a nation holds, and whether the player's nation
// has taken a whole sea area or world.
#include <algorithm>

#include "data/player/UserData.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Grid.h"
#include "world/MapSaveData.h"
#include "world/PortInfo.h"
#include "world/PortUtil.h"

namespace {
// A missing column and a cell that holds no text both come back as "", so callers can compare the
// result directly. A number stored as a JSON number therefore counts as missing.
std::string TextCell(const rows::Json& row, const char* column) {
    auto it = row.find(column);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The saved state of a section, or null; never creates one.
std::shared_ptr<MapSaveData> SavedSection(const std::string& mapId) {
    if (!Grid::userData) return nullptr;
    auto& dict = Grid::userData->mapDataDictionary;
    // The lookup goes through find because indexing the dictionary would insert an empty entry for
    // a section that has no saved state.
    auto it = dict.find(mapId);
    return it == dict.end() ? nullptr : it->second;
}

// The nation's enum number as text, the form in which the "nation" column is compared below.
std::string Nation(CountryType nation) { return std::to_string(static_cast<int32_t>(nation)); }
}  // namespace

// Matches the port by its "id" cell, not by the table key, and compares the nation with the owner
// that UserData reports for that port. Without a port table or a matching row the answer is true
// for whichever nation is asked, so true does not prove that the port exists.
bool PortUtil::IsPortOccupy(const std::string& portId, CountryType nation) {
    JsonDataManager::Table ports = JsonDataManager::getData("port");
    if (!ports || !ports->is_object()) return true;
    for (const auto& [key, row] : ports->items()) {
        if (!row.is_object() || TextCell(row, "id") != portId) continue;
        return nation == UserData::GetPortBelong(TextCell(row, "area"), portId);
    }
    return true;
}

// Starts from the owners in the port table and then corrects them with the saved sections. If the
// table gives the nation ports 1 and 2, and the save says that 2 now belongs to another nation and
// 3 to this one, `held` goes from {1, 2} to {1, 3} and the result is 2.
int32_t PortUtil::GetAliasPortCount(const std::string& areaIndex, CountryType nation) {
    JsonDataManager::Table ports = JsonDataManager::getData("port");
    if (!ports || !ports->is_object()) return 0;
    std::vector<std::string> sections;
    std::vector<std::string> held;
    for (const auto& [key, row] : ports->items()) {
        if (!row.is_object()) continue;
        const std::string section = TextCell(row, "area");
        // GetAreaId is asked only about sections the "map" table has; a port in an unlisted
        // section belongs to no area and is passed over.
        std::optional<std::string> area = rows::TableHas("map", section) ? GetAreaId(section) : std::nullopt;
        if (!area || *area != areaIndex) continue;
        // The section is noted before the nation is tested, so a section where the table gives
        // this nation nothing is still searched for ports it has gained since.
        if (std::find(sections.begin(), sections.end(), section) == sections.end()) sections.push_back(section);
        if (TextCell(row, "nation") == Nation(nation)) held.push_back(TextCell(row, "id"));
    }
    for (const std::string& section : sections) {
        std::shared_ptr<MapSaveData> saved = SavedSection(section);
        if (!saved) continue;
        for (const auto& [portId, info] : saved->portList) {
            // A port without saved info keeps the owner the table gave it.
            if (!info) continue;
            auto at = std::find(held.begin(), held.end(), portId);
            if (info->countryType != nation) {
                if (at != held.end()) held.erase(at);
            } else if (at == held.end()) {
                // Reached only when the port is not in the list yet, so a port that both the table
                // and the save give to the nation counts once.
                held.push_back(portId);
            }
        }
    }
    return static_cast<int32_t>(held.size());
}

int32_t PortUtil::GetAllAliasPortCount(CountryType nation) {
    JsonDataManager::Table areas = JsonDataManager::getData("areaconfig");
    if (!areas || !areas->is_object()) return 0;
    // The areas are added up in 64 bits, so the sum cannot wrap before it is capped at the largest
    // int.
    int64_t sum = 0;
    for (const auto& [key, row] : areas->items()) sum += GetAliasPortCount(key, nation);
    return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

// One port that fails the test settles the answer as false. Rows whose "palace" is "1" and ports
// without info are left out of the test, so an area with nothing left to test comes out as true.
bool PortUtil::OccupySeaArea(const std::string& areaIndex) {
    if (!Grid::userData) return false;
    const CountryType own = Grid::userData->rank.countryType;
    JsonDataManager::Table ports = JsonDataManager::getData("port");
    if (!ports || !ports->is_object()) return false;
    for (const auto& [key, row] : ports->items()) {
        if (!row.is_object()) continue;
        const std::string section = TextCell(row, "area");
        std::optional<std::string> area = rows::TableHas("map", section) ? GetAreaId(section) : std::nullopt;
        if (!area || *area != areaIndex || TextCell(row, "palace") == "1") continue;
        const std::string portId = TextCell(row, "id");
        std::shared_ptr<PortInfo> info = Grid::userData->GetPortInfoByMapId(section, portId);
        if (!info) continue;
        if (info->countryType != own || TextCell(row, "nation") != Nation(own)) return false;
    }
    return true;
}

bool PortUtil::OccupySea(World world) {
    JsonDataManager::Table areas = JsonDataManager::getData("areaconfig");
    if (!areas || !areas->is_object()) return false;
    const std::string number = std::to_string(static_cast<int32_t>(world));
    std::vector<std::string> keys;
    for (const auto& [key, row] : areas->items())
        if (row.is_object() && TextCell(row, "world") == number) keys.push_back(key);
    // Without this check a world that no area names would pass the loop below untested and count
    // as taken.
    if (keys.empty()) return false;
    for (const std::string& key : keys)
        if (!OccupySeaArea(key)) return false;
    return true;
}
