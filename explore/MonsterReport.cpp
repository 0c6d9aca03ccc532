#include "explore/MonsterReport.h"

#include "data/rows/Cells.h"
#include "data/rows/trade/Drop.h"
#include "shell/log/tLog.h"

std::vector<std::vector<std::string>> MonsterReport::getDropListByID(const std::string& dropId) {
    if (!rows::TableHas(Drop::kTable, dropId)) return {};
    auto found = rows::FindRow(Drop::kTable, dropId);
    if (!found) return {};
    std::optional<Drop> row = Drop::ByRow(*found->row);
    if (!row) return {};
    std::vector<std::vector<std::string>> list;
    for (const std::vector<std::string>& entry : row->drop) {
        if (entry.size() != 3) {
            tLog::LogError(rows::ErrorLine(Drop::kTable, dropId, "drop", "an entry is not item,count,rate; left out"), "");
            continue;
        }
        list.push_back(entry);
    }
    return list;
}
