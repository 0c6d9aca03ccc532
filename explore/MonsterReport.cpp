/*
 * Looks up reward lists in the drop table, by a scan over types or directly by id, and maps
 * discovery grades to fixed contribution amounts. No state is kept between calls.
 */
#include "explore/MonsterReport.h"

#include "data/rows/Cells.h"
#include "data/rows/trade/Drop.h"
#include "shell/cache/JsonDataManager.h"

std::optional<MonsterReport::DropList> MonsterReport::getDropListByType(const std::string& type) {
    JsonDataManager::Table table = JsonDataManager::getData(Drop::kTable);
    if (!table || !table->is_object()) return std::nullopt;
    for (const auto& [id, row] : table->items()) {
        // Malformed rows are skipped, so one of them does not end the search.
        if (!row.is_object()) continue;
        // Only the type decides which row it is; a row of another type is not read further.
        auto t = row.find("type");
        if (t == row.end() || !t->is_string() || t->get<std::string>() != type) continue;
        std::optional<Drop> drop = Drop::ByRow(row);
        // The first row of the type decides: if it cannot be read, the result is none and later
        // rows of that type are not tried.
        if (!drop) return std::nullopt;
        return drop->drop;
    }
    return std::nullopt;
}

MonsterReport::DropList MonsterReport::getDropListByID(const std::string& dropId) { return Drop::EntriesOf(dropId); }

int32_t MonsterReport::GetNationContribution(const std::string& monsterLv) {
    if (monsterLv == "C") return 330;
    if (monsterLv == "B") return 460;
    if (monsterLv == "A") return 580;
    if (monsterLv == "S") return 950;
    if (monsterLv == "SS") return 2200;
    return 0;
}
