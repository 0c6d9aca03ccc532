/*
 * Reads one nation from a given row, storing column "honor" as maxHonor; ByRow returns an empty
 * optional when filling fails.
 */
#include "data/rows/world/CountryConf.h"

void CountryConf::Read(rows::RowReader& r) {
    r.ShownText("info", info);
    r.Text("id", id);
    r.Int("honor", maxHonor);
    r.ShownText("name", name);
}

bool CountryConf::InitCountry(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<CountryConf> CountryConf::ByRow(const rows::Json& row) {
    CountryConf c;
    if (!c.InitCountry(row)) return std::nullopt;
    return c;
}
