/*
 * Reads a sea monster as a fleet with a map picture added, and looks up monster names on their
 * own. ById finds the row and passes it to InitMonsterConf, which works on a copy and replaces the
 * object only on success.
 */
#include "data/rows/npc/MonsterConf.h"

#include "data/rows/Steps.h"

bool MonsterConf::InitMonsterConf(const rows::Json& row) {
    MonsterConf next = *this;
    rows::RowReader head(kTable, row);
    head.RequireInt("minlevel");
    float sp = 0;
    head.Float("sp", sp);
    // Goes into the copy, so a later failure in init cannot leave a half-changed monster.
    head.Text("maplogoid", next.maplogoid);
    head.Require("area");
    bool ok = head.ok();
    if (rows::KeepReading(ok)) ok = next.init(row) && ok;
    if (!ok) return false;
    *this = std::move(next);
    return true;
}

std::optional<MonsterConf> MonsterConf::ById(const std::string& rowId) {
    auto found = rows::FindRow(kTable, rowId);
    if (!found) return std::nullopt;
    MonsterConf m;
    if (!m.InitMonsterConf(*found->row)) return std::nullopt;
    return m;
}

std::optional<std::string> MonsterConf::GetName(const std::string& id) {
    // Only the name lookup swaps these ids; ById takes "2150" literally.
    std::string row = id == "2152" ? std::string("9505") : id == "2150" ? std::string("9504") : id;
    return rows::LookUpShownName(kTable, row, "name");
}
