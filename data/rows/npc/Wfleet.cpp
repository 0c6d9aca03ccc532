/*
 * Builds a war fleet from a row, reading defmes a second time because the shared init lets it be
 * absent.
 */
#include "data/rows/npc/Wfleet.h"

#include "data/rows/Steps.h"

std::optional<Wfleet> Wfleet::ByRow(const rows::Json& row) {
    Wfleet f;
    bool ok = f.init(row);
    if (rows::KeepReading(ok)) {
        rows::RowReader r(kTable, row);
        r.Require("skill");
        std::string def;
        if (r.Text("defmes", def)) f.defmes = def;
        ok = r.ok() && ok;
    }
    if (!ok) return std::nullopt;
    return f;
}
