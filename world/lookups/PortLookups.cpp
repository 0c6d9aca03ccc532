// Where ports, sections, sea areas and worlds lie, what they are called, and the small row
// lookups of ports' buildings and girls.
#include <algorithm>
#include <utility>

#include "data/player/UserData.h"
#include "data/rows/fleet/EquipConf.h"
#include "data/rows/research/AncestorSkillConf.h"
#include "data/rows/world/PortConf.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/PortSceneInitData.h"
#include "story/Girl.h"
#include "world/PortBuild.h"
#include "world/PortInfo.h"
#include "world/PortUtil.h"

namespace {
// One text cell of table[id]; none after one error line.
std::optional<std::string> Cell(const std::string& table, const std::string& id, const char* column) {
    // A missing row, or a cell the reader refuses, ends as nullopt, which the chained lookups
    // below pass on.
    auto found = rows::FindRow(table, id);
    if (!found) return std::nullopt;
    rows::RowReader r(table, *found->row, id);
    std::string out;
    if (!r.Text(column, out)) return std::nullopt;
    return out;
}

// Row keys of `table` whose text cell `column` is `value`, in table order.
std::vector<std::string> KeysWhere(const std::string& table, const char* column, const std::string& value) {
    std::vector<std::string> keys;
    JsonDataManager::Table t = JsonDataManager::getData(table);
    // A table that is not loaded gives the same empty list as one without a match.
    if (!t || !t->is_object()) return keys;
    for (const auto& [key, row] : t->items()) {
        if (!row.is_object()) continue;
        auto it = row.find(column);
        // A cell that is absent or not text is skipped without an error line.
        if (it != row.end() && it->is_string() && it->get<std::string>() == value) keys.push_back(key);
    }
    return keys;
}
}  // namespace

// In table "port" the column "area" holds a section, that is, a row id of table "map". The column
// of the same name in "map" holds the sea area, so the two ids must not be mixed.
std::optional<std::string> PortUtil::GetArea(const std::string& portID) { return Cell("port", portID, "area"); }

std::optional<std::string> PortUtil::GetAreaId(const std::string& mapId) { return Cell("map", mapId, "area"); }

// Goes from port to section to sea area, and stops at the first step that finds nothing.
std::optional<std::string> PortUtil::GetAreaIndex(const std::string& portID) {
    std::optional<std::string> section = GetArea(portID);
    return section ? GetAreaId(*section) : std::nullopt;
}

// Adds a third step to GetAreaIndex: the sea area's row in "areaconfig" names the world.
std::optional<std::string> PortUtil::GetWorldID(const std::string& portID) {
    std::optional<std::string> area = GetAreaIndex(portID);
    return area ? Cell("areaconfig", *area, "world") : std::nullopt;
}

std::optional<std::string> PortUtil::GetAreaNameByPortId(const std::string& portId) {
    std::optional<std::string> section = GetArea(portId);
    return section ? GetAreaName(*section) : std::nullopt;
}

std::optional<std::string> PortUtil::GetMapNameByPortId(const std::string& portId) {
    std::optional<std::string> section = GetArea(portId);
    return section ? GetMapName(*section) : std::nullopt;
}

std::optional<std::string> PortUtil::GetWorldName(const std::string& portID) {
    std::optional<std::string> world = GetWorldID(portID);
    return world ? rows::LookUpShownName("world", *world, "name") : std::nullopt;
}

std::vector<std::string> PortUtil::GetAllMapNum(const std::string& areaIndex) { return KeysWhere("map", "area", areaIndex); }

// Despite the parameter's name this takes a section id, the kind GetArea returns, because it is
// compared with the "area" cell of the ports.
std::vector<std::string> PortUtil::GetAllPortOfArea(const std::string& areaId) { return KeysWhere("port", "area", areaId); }

std::string PortUtil::GetStatusName(PortState state) {
    switch (state) {
        case PortState::Peace: return LanguageUtil::get("Tid_860");
        case PortState::Boom: return LanguageUtil::get("Tid_858");
        case PortState::Confusion: return LanguageUtil::get("Tid_859");
    }
    // Reached only by a number outside the three states, for example one cast from stored data.
    return "";
}

// The rank must match exactly; any other text gives 0.
int32_t PortUtil::GetAcquireContribution(const std::string& rank) {
    if (rank == "C") return 420;
    if (rank == "B") return 560;
    if (rank == "A") return 700;
    if (rank == "S") return 1400;
    if (rank == "SS") return 2800;
    return 0;
}

std::optional<AncestorSkillConf> PortUtil::GetAncestorSkillConf(const std::string& type, int32_t lv) {
    // The level is compared as text, so 3 matches a cell "3" but not "03".
    const std::string level = std::to_string(lv);
    JsonDataManager::Table t = JsonDataManager::getData(AncestorSkillConf::kTable);
    if (!t || !t->is_object()) return std::nullopt;
    for (const auto& [key, row] : t->items()) {
        if (!row.is_object()) continue;
        auto ty = row.find("type"), l = row.find("lv");
        if (ty == row.end() || l == row.end() || !ty->is_string() || !l->is_string()) continue;
        // The first row with both cells equal decides. If that row does not read, its empty result
        // is returned and no later row is tried.
        if (ty->get<std::string>() == type && l->get<std::string>() == level) return AncestorSkillConf::ByRow(row);
    }
    return std::nullopt;
}

// Lists the equipment this building can offer now: the right kind, its research studied, and a
// required building of the same type at no higher level. Without a building row or a game the list
// is empty.
std::vector<EquipConf> PortUtil::GetAllAncestorEquip(const PortBuild& building) {
    std::vector<EquipConf> out;
    const PortBuildConf* own = building.GetConf();
    if (!own || !Grid::userData) return out;
    JsonDataManager::Table t = JsonDataManager::getData(EquipConf::kTable);
    if (!t || !t->is_object()) return out;
    for (const auto& [key, row] : t->items()) {
        if (!row.is_object()) continue;
        auto type = row.find("e_type");
        if (type == row.end() || !type->is_string() || type->get<std::string>() != "2611") continue;
        // The research and building columns belong to this kind only, so they are read here
        // rather than kept on every equipment row (a saved item carries its row).
        rows::RowReader r(EquipConf::kTable, row, key);
        std::string science, build;
        // A row with an unreadable cell is dropped alone; the rest of the table is still listed.
        if (!r.Text("e_science", science) || !r.Text("e_build", build)) continue;
        if (!Grid::userData->rank.SkillIsStudied(science)) continue;
        std::optional<PortBuildConf> need = PortBuildConf::ById(build);
        // A level 3 building passes rows that need level 1, 2 or 3 of its own type, and skips one
        // that needs level 4.
        if (!need || need->type != own->type || need->lv > own->lv) continue;
        if (std::optional<EquipConf> conf = EquipConf::ByRow(row)) out.push_back(std::move(*conf));
    }
    return out;
}

// An empty fish id with count 0 stands for every failure: no table, no row for the material, or a
// matching row that does not read. The first matching row decides, so a second row for the same
// material is never used.
ExchangeFish PortUtil::GetFishByMaterial(const std::string& id) {
    JsonDataManager::Table t = JsonDataManager::getData("drummer");
    if (!t || !t->is_object()) return {"", 0};
    for (const auto& [key, row] : t->items()) {
        if (!row.is_object()) continue;
        auto m = row.find("materialname");
        if (m == row.end() || !m->is_string() || m->get<std::string>() != id) continue;
        rows::RowReader r("drummer", row, key);
        std::string fish;
        int32_t num = 0;
        if (!r.Text("fish", fish) || !r.Int("num", num)) return {"", 0};
        return {fish, num};
    }
    return {"", 0};
}

// Finds the girl who stands in this building, or null. The pointer leads into the player's own
// list, so it must not be kept: a later call that adds a girl can move the whole list.
Girl* PortUtil::IsAppear(const PortConf& conf, PortBuildId building) {
    if (conf.fnpc == "0" || !Grid::userData) return nullptr;
    std::vector<std::string> parts = rows::SplitComma(conf.fnpc);
    if (parts.size() < 2) {
        tLog::LogError(rows::ErrorLine(PortConf::kTable, conf.id, "fnpc", "\"" + conf.fnpc + "\" is not girl,building"), "");
        return nullptr;
    }
    // The cell is "girl,building" with the building as a number. For a building whose enum value
    // is 5, only a second part of exactly "5" matches.
    if (parts[1] != std::to_string(static_cast<int32_t>(building))) return nullptr;
    static const char* const kEarlyStory[] = {"mainstory_1", "mainstory_2", "mainstory_3", "mainstory_4"};
    const std::optional<std::string>& story = Grid::userData->task.curStoryId;
    // During these four story steps no girl appears anywhere. A player without a current story
    // passes this check.
    if (story && std::find(std::begin(kEarlyStory), std::end(kEarlyStory), *story) != std::end(kEarlyStory)) return nullptr;
    std::vector<Girl>& girls = Grid::userData->allGirls;
    for (Girl& girl : girls)
        if (girl.id == parts[0]) return &girl;
    // The first meeting adds the girl to the player's list, so this lookup can change the game
    // data. It comes after all the checks, so a girl who does not appear is not added.
    girls.emplace_back(parts[0]);
    return &girls.back();
}
