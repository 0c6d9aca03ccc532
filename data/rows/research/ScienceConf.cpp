/*
 * Reads one research entry, keeping its id, effect and unlock list and only checking that the
 * other columns are there.
 */
#include "data/rows/research/ScienceConf.h"

void ScienceConf::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.Text("effect", effect);
    r.CommaList("unlock", unlock);
    // The tech-tree panels read these from the table.
    for (const char* c : {"icon", "name", "info", "requirement", "material", "port", "type"}) r.Require(c);
}

bool ScienceConf::InitScienceConf(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<ScienceConf> ScienceConf::ByRow(const rows::Json& row) {
    ScienceConf c;
    // A row that fails gives nullopt, not a half-filled entry.
    if (!c.InitScienceConf(row)) return std::nullopt;
    return c;
}
