/*
 * Reads one arrest patrol, with both chances kept as doubles, and builds it by id or fills an
 * existing object from a row.
 */
#include "data/rows/trade/JshipConf.h"

void JshipConf::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.Double("portpercent", portpercent);
    r.Text("npc", npc);
    r.Double("robpercent", robpercent);
    r.Int("num", num);
}

bool JshipConf::InitConf(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<JshipConf> JshipConf::ById(const std::string& rowId) {
    JshipConf c;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}
