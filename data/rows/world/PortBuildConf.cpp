#include "data/rows/world/PortBuildConf.h"

namespace {
// A "material, count" pair of columns, added when the material is not "null"; only then is the
// count cell read.
void ReadUse(rows::RowReader& r, const char* material, const char* count, rows::Dict<int32_t>& into) {
    std::string m;
    if (!r.Text(material, m) || m == "null") return;
    int32_t n = 0;
    if (!r.Int(count, n)) return;
    if (into.find(m) != into.end()) {
        r.FailCell(material, m, "is already consumed by this building (repeated key)");
        return;
    }
    into[m] = n;
}
}  // namespace

void PortBuildConf::Read(rows::RowReader& r) {
    r.Int("lv", lv);
    r.Text("icon", icon);
    r.Text("next_tid", next_id);
    r.Text("type", type);
    r.ShownText("unlock", unlock);
    consume.clear();
    production.clear();
    ReadUse(r, "energy", "energynum", consume);
    ReadUse(r, "stone", "stonenum", consume);
    ReadUse(r, "materials", "materialsnum", production);
    r.Int("goldnum", money);
    requirement.clear();
    for (int i = 1; i <= 3; ++i) {
        std::string mc = "needmaterials_" + std::to_string(i), nc = "num_" + std::to_string(i);
        std::string m;
        int32_t n = 0;
        // Both cells are read even for "null", so every count cell must be an integer.
        bool haveM = r.Text(mc.c_str(), m);
        bool haveN = r.Int(nc.c_str(), n);
        if (!haveM || !haveN || m == "null") continue;
        requirement[m] += n;
    }
    r.Text("buildtype", buildType);
    r.ShownText("name", name);
    r.ShownText("info", info);
}

std::optional<PortBuildConf> PortBuildConf::ById(const std::string& rowId) {
    PortBuildConf c;
    c.id = rowId;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}
