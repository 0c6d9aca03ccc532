/*
 * Reads a regional war's enemy fleet by checking this table's extra members around the base
 * fleet's own init.
 */
#include "data/rows/npc/BattleEventFleet.h"

#include "data/rows/Steps.h"

bool BattleEventFleet::Init(const rows::Json& row) {
    // All reading goes into a copy, so a failed row leaves this object unchanged.
    BattleEventFleet next = *this;
    rows::RowReader head(kTable, row);
    head.RequireInt("minlevel");
    float sp = 0;
    head.Float("sp", sp);
    bool ok = head.ok();
    // init stands before `&& ok` so that it still runs after a failed head.
    if (rows::KeepReading(ok)) ok = next.init(row) && ok;
    if (rows::KeepReading(ok)) {
        rows::RowReader tail(kTable, row);
        tail.Require("info");
        ok = tail.ok() && ok;
    }
    if (!ok) return false;
    *this = std::move(next);
    return true;
}

std::optional<BattleEventFleet> BattleEventFleet::ById(const std::string& rowId) {
    auto found = rows::FindRow(kTable, rowId);
    if (!found) return std::nullopt;
    BattleEventFleet f;
    if (!f.Init(*found->row)) return std::nullopt;
    return f;
}
