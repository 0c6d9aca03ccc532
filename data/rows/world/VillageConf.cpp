/*
 * Builds a village row object from a JSON row; ByRow fills a default object through Init and drops
 * it on failure.
 */
#include "data/rows/world/VillageConf.h"

void VillageConf::Read(rows::RowReader& r) {
    r.Text("discoveryid", discoveryid);
    r.Text("id", id);
    r.Text("debris", debris);
    r.Text("gem", gem);
}

bool VillageConf::Init(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<VillageConf> VillageConf::ByRow(const rows::Json& row) {
    VillageConf c;
    if (!c.Init(row)) return std::nullopt;
    return c;
}
