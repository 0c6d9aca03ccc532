/*
 * Fills one ancestor science from its row and turns its two costs into a dictionary. Read also
 * pulls the equipment's name into the description, so loading a science loads an "equip" row as
 * well.
 */
#include "data/rows/research/AncestorSkillConf.h"

#include "data/rows/fleet/EquipConf.h"

void AncestorSkillConf::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.Text("type", type);
    r.Int("lv", lv);
    r.Text("pre_id", preid);
    r.Text("equipID", equip_id);
    r.Text("limit", limit);
    r.ShownText("name", name);
    // The equipment is looked up for every row, "{name}" or not: equipID must name an "equip" row.
    if (r.ShownText("info", info)) {
        // Uses the equip_id read above, so that column must stay ahead of "info".
        auto equip = EquipConf::ById(equip_id);
        if (!equip) {
            r.FailQuiet();  // the equipment row has reported itself
        } else {
            const std::string& with = equip->e_name;
            // The search resumes behind the inserted name, so a name that itself contains "{name}"
            // cannot loop forever. With a 4-byte name put in at offset 10, the next search starts
            // at 14.
            for (size_t at = info.find("{name}"); at != std::string::npos; at = info.find("{name}", at + with.size()))
                info.replace(at, 6, with);
        }
    }
    r.Text("culturepoint_id", cultureID);
    r.Text("sciencepoint_id", scienceID);
    r.Int("culturepoint", culturePoint);
    r.Int("sciencepoint", sciencePoint);
}

bool AncestorSkillConf::Init(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<AncestorSkillConf> AncestorSkillConf::ById(const std::string& rowId) {
    AncestorSkillConf c;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}

std::optional<AncestorSkillConf> AncestorSkillConf::ByRow(const rows::Json& row) {
    AncestorSkillConf c;
    if (!c.Init(row)) return std::nullopt;
    return c;
}

std::optional<rows::Dict<int32_t>> AncestorSkillConf::GetConsume() const {
    // Equal ids would share one key, and the second assignment would overwrite the first: costs of
    // 5 and 3 would come out as 3 alone.
    if (cultureID == scienceID) {
        rows::ReportError(rows::ErrorLine(kTable, id, "sciencepoint_id", "key \"" + rows::CutCell(scienceID) + "\" repeated"));
        return std::nullopt;
    }
    rows::Dict<int32_t> out;
    out[cultureID] = culturePoint;
    out[scienceID] = sciencePoint;
    return out;
}
