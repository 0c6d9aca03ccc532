/*
 * Fills a sea event from its row, with the chance read as a number while the areas and effects
 * stay joined text for later splitting. A failed fill gives no event from ById or ByRow.
 */
#include "data/rows/events/SailEventConf.h"

void SailEventConf::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.Text("icon", icon);
    r.ShownText("name", name);
    r.ShownText("begin", beginText);
    r.ShownText("end", endText);
    r.Int("chance", rate);
    r.Text("area", triggerSea);
    r.Text("effect", effect);
    // Asked for, yet stored in no field.
    r.Require("drop");
}

bool SailEventConf::Init(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<SailEventConf> SailEventConf::ById(const std::string& rowId) {
    SailEventConf c;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}

std::optional<SailEventConf> SailEventConf::ByRow(const rows::Json& row) {
    SailEventConf c;
    if (!c.Init(row)) return std::nullopt;
    return c;
}
