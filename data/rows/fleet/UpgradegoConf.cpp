#include "data/rows/fleet/UpgradegoConf.h"

void UpgradegoConf::Read(rows::RowReader& r) {
    r.Float("edc", edc);
    r.Text("material", material);
    r.Text("rank", rank);
    r.Text("id", id);
    r.Int("shiplv", shiplv);
    r.Int("amr", amr);
    r.Int("upgradegold", upgradegold);
    // The crew need is read from the table directly, so it must read as an integer here too.
    r.RequireInt("minsa");
}

bool UpgradegoConf::InitUpgradegoConf(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<UpgradegoConf> UpgradegoConf::ByRow(const rows::Json& row) {
    UpgradegoConf c;
    if (!c.InitUpgradegoConf(row)) return std::nullopt;
    return c;
}
