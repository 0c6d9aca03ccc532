/*
 * Picks the equipment a port may offer and words its stats. GetData takes the port's grade from
 * GetPortQuality, then walks the table "equip" and keeps the items whose type, grade and area fit.
 * EquipTxTShow stands apart from this and only turns a stat key and value into text.
 */
#include "fleet/shipyard/BuildEquip.h"

#include <algorithm>
#include <cstdio>

#include "data/fleet/Equip.h"
#include "data/rows/fleet/EquipConf.h"
#include "data/rows/fleet/QualitySort.h"
#include "fleet/shipyard/NumberText.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/PortSceneInitData.h"
#include "world/Map.h"

REGISTER_COMPONENT(BuildEquip);

std::optional<int> BuildEquip::GetPortQuality() {
    const std::string id = PortSceneInitData::portTypeId.value_or("");
    auto row = JsonDataManager::getDataById("port", id);
    std::string grade;
    if (row && row->is_object())
        if (auto it = row->find("industrial"); it != row->end() && it->is_string()) grade = it->get<std::string>();
    if (!row || !row->is_object()) {
        tLog::LogError("BuildEquip: table port has no row \"" + id + "\"; nothing offered", "");
        return std::nullopt;
    }
    // A row without a text grade leaves the string empty, and it goes through the same check as a
    // wrong one.
    auto q = QualityValue(grade);
    if (!q) tLog::LogError("table port, row " + id + ", column industrial: \"" + grade + "\" is no grade", "");
    return q;
}

// Each call starts from an empty list. Without a port grade, the table or the map it returns that
// empty list.
std::vector<std::shared_ptr<Equip>> BuildEquip::GetData() {
    dataArray.clear();
    const std::optional<int> q = GetPortQuality();
    auto table = JsonDataManager::getData("equip");
    if (!q || !table || !table->is_object() || !Grid::map) return dataArray;
    const std::string area = Grid::map->mapConf.area;
    for (auto it = table->begin(); it != table->end(); ++it) {
        auto conf = EquipConf::ByRow(it.value());
        if (!conf) continue;
        auto grade = QualityValue(conf->e_rank);
        // A bad grade costs only its own row; the walk goes on with the next.
        if (!grade) {
            tLog::LogError("table equip, row " + it.key() + ", column e_rank: \"" + conf->e_rank + "\" is no grade; not offered", "");
            continue;
        }
        // An equal grade still passes: at a port of value 3, an item of 3 is offered and one of 4
        // is not.
        if (conf->e_type == kEngineType || *grade > *q) continue;
        if (std::find(conf->e_area.begin(), conf->e_area.end(), area) == conf->e_area.end()) continue;
        dataArray.push_back(std::make_shared<Equip>(*conf));
    }
    return dataArray;
}

std::string BuildEquip::EquipTxTShow(const std::string& param, float value) {
    // These keys hold fractions, shown as percentages: 0.15 becomes "15%".
    if (param == "k_per" || param == "h_fgt_atk" || param == "h_can_atk" || param == "h_k_sr")
        return NumberText::Plain(value * 100.0f) + "%";
    if (param == "h_maxspeed") return "+" + NumberText::Plain(value) + LanguageUtil::get("chatId_87");
    if (param == "c_sp") {
        char buf[48];
        // The figure shown is 10000 divided by the stat, so 4000 reads "2.50". Zero is caught
        // before the division and reads "0.00".
        std::snprintf(buf, sizeof buf, "%.2f", value != 0 ? 10000.0 / static_cast<double>(value) : 0.0);
        return buf;
    }
    return NumberText::Plain(value);
}
