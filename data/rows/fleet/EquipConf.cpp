#include "data/rows/fleet/EquipConf.h"

namespace {
// "e_status": an array of "key,value" texts; a text with fewer than two pieces is skipped, a value
// that is not a float or a key met twice is a data error.
void ReadStatus(rows::RowReader& r, rows::Dict<float>& out) {
    std::vector<std::string> items;
    if (!r.Array("e_status", items)) return;
    rows::Dict<float> status;
    for (auto& item : items) {
        auto pieces = rows::SplitComma(item);
        if (pieces.size() < 2) continue;
        auto v = rows::ReadFloat(pieces[1]);
        if (!v) {
            r.Fail("e_status", "entry \"" + rows::CutCell(item) + "\": \"" + rows::CutCell(pieces[1]) + "\" is not a float");
            return;
        }
        if (status.find(pieces[0]) != status.end()) {
            r.Fail("e_status", "key \"" + rows::CutCell(pieces[0]) + "\" repeated");
            return;
        }
        status[pieces[0]] = *v;
    }
    out = std::move(status);
}
}  // namespace

void EquipConf::Read(rows::RowReader& r) {
    r.Text("e_invitaion", e_invitaion);
    r.Text("e_type", e_type);
    r.ShownText("e_info", e_info);
    r.Text("e_level", e_level);
    r.ShownText("e_name", e_name);
    r.Int("e_price", e_price);
    r.Text("e_rank", e_rank);
    r.Text("id", id);
    ReadStatus(r, e_status);
    r.Text("icon", icon);
    r.Float("extraeffectnum", extraeffectnum);
    r.CommaList("e_area", e_area);
    r.Text("module_type", m_type);
    r.Require("e_science");
    r.Require("e_create");
    r.Require("e_build");
    r.Require("extraeffect");
}

bool EquipConf::InitEquipConf(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }
bool EquipConf::InitEquipConf(const std::string& rowId) { return rows::FillFromId(*this, kTable, rowId); }

std::optional<EquipConf> EquipConf::ById(const std::string& rowId) {
    EquipConf c;
    c.id = rowId;
    if (!c.InitEquipConf(rowId)) return std::nullopt;
    return c;
}

std::optional<EquipConf> EquipConf::ByRow(const rows::Json& row) {
    EquipConf c;
    if (!c.InitEquipConf(row)) return std::nullopt;
    return c;
}

std::optional<rows::Dict<int32_t>> EquipConf::GetRequirement() const {
    // Read as a one-cell row, so the error names this row and column like any other cell.
    rows::Json cell = {{"id", id}, {"e_invitaion", e_invitaion}};
    rows::RowReader r(kTable, cell);
    rows::Dict<int32_t> out;
    if (!r.PairsInt("e_invitaion", out)) return std::nullopt;
    return out;
}
