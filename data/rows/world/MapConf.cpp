/*
 * Reads one sea-map section and checks further columns that it does not store. The price factors
 * go into a dictionary with one entry per goods group.
 */
#include "data/rows/world/MapConf.h"

#include "shell/core/Global.h"

void MapConf::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.Text("area", area);
    r.Text("popneed", popneed);
    r.CommaList("part", part);
    r.ShownText("randomtypename", randomtypename);
    r.Int("battlelv", battlelv);
    // Group numbers start at 1 and include Global::GoodsType itself.
    for (int n = 1; n <= Global::GoodsType; ++n) {
        std::string column = "goodsper" + std::to_string(n);
        std::string cell;
        // The key is the whole column name, such as "goodsper3", and the factor stays text; a cell
        // that fails to read adds no entry.
        if (r.Text(column.c_str(), cell)) GoodsperList[column] = cell;  // a refill replaces
    }
    // The wind and the section's content are read from the table and the layout directly.
    for (const char* c : {"bislandnum", "sislandnum", "mislandnum", "villagenum"}) r.RequireInt(c);
    for (const char* c : {"pirateclass", "royalclass", "merchantclass", "warshipclas", "monsterclass", "mapgiftclass",
                          "windd", "windp", "giftbattle", "mainislandid", "nation", "terrainid"})
        r.Require(c);
}

bool MapConf::InitMapConf(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<MapConf> MapConf::ById(const std::string& rowId) {
    MapConf c;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}
