/*
 * Works out the materials paid back for a building by scanning the whole building table for rows
 * of its type, not by following its own upgrade chain.
 */
#include "port/RemoveBuildConfirm.h"

#include "data/rows/Cells.h"
#include "shell/core/Global.h"
#include "world/PortBuild.h"
#include "world/Rank.h"

SaveMap<int32_t> RemoveBuildConfirm::GetAllRequirementData(const PortBuild& building) {
    SaveMap<int32_t> refund;
    const PortBuildConf* own = building.GetConf();
    auto table = JsonDataManager::getData(PortBuildConf::kTable);
    if (!own || !table || !table->is_object()) {
        if (own) rows::ReportError(rows::ErrorLine(PortBuildConf::kTable, "", "", "the table cannot be read"));
        return refund;
    }
    for (auto& [key, row] : table->items()) {
        auto conf = PortBuildConf::ById(key);
        if (!conf || conf->type != own->type || conf->lv > own->lv) continue;
        // Cutting each amount separately loses more than cutting the sum: two levels asking 7 each
        // give 2 + 2 = 4, where 14 at once would give 5.
        for (const auto& [id, amount] : conf->requirement) {
            if (id == Global::MoneyItemID) continue;
            // 40 %, cut to whole units per amount.
            Rank::AddCount(refund, id, static_cast<int64_t>(amount) * 4 / 10);
        }
    }
    return refund;
}
