/*
 * Loads a story fleet by id in three steps, level, shared columns and win line, with ok carrying a
 * failure through to the end.
 */
#include "data/rows/npc/Sfleet.h"

#include "data/rows/Steps.h"

std::optional<Sfleet> Sfleet::ById(const std::string& rowId) {
    auto found = rows::FindRow(kTable, rowId);
    if (!found) return std::nullopt;
    const rows::Json& row = *found->row;
    Sfleet f;
    rows::RowReader head(kTable, row, rowId);
    head.Int("level", f.level);
    bool ok = head.ok();
    if (rows::KeepReading(ok)) ok = f.init(row) && ok;
    if (rows::KeepReading(ok)) {
        rows::RowReader tail(kTable, row, rowId);
        std::string win;
        // Unlike init, this read has no Has check before it, which makes the column required.
        if (tail.Text("winmes", win)) f.winmes = win;
        ok = tail.ok() && ok;
    }
    if (!ok) return std::nullopt;
    return f;
}
