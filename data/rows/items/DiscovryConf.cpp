/*
 * Reads a discovery row by id and gives the shown names of a discovery and of its kind.
 */
#include "data/rows/items/DiscovryConf.h"

#include "shell/cache/LanguageUtil.h"

void DiscovryConf::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.ShownText("name", name);
    r.ShownText("info", info);
    r.Text("rare", rare);
    r.Text("type", type);
    r.Int("tec", tec);
}

std::optional<DiscovryConf> DiscovryConf::ById(const std::string& rowId) {
    DiscovryConf c;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}

// Looks up the one cell without building a whole record, so the row's other cells are not read.
std::optional<std::string> DiscovryConf::GetDiscovryName(const std::string& rowId) {
    return rows::LookUpShownName(kTable, rowId, "name");
}

// `type` already holds a text id, so it goes to the language lookup as it stands.
std::string DiscovryConf::GetTypeName() const { return LanguageUtil::get(type); }
