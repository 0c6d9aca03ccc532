/*
 * Reads the goods of an NPC fleet, gathering four numbered columns into one list.
 */
#include "data/rows/trade/ShipGoodsConf.h"

void ShipGoodsConf::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.Text("type", type);
    r.NumberCode("nation", nation);
    r.Int("goods_num", goods_num);
    goods.clear();
    for (int i = 1; i <= 4; ++i) {
        std::string column = "goods_" + std::to_string(i), cell;
        // Cells "12", "0", "null", "7" give {"12", "7"}, so a position in the list does not tell
        // the column number.
        if (r.Text(column.c_str(), cell) && !cell.empty() && cell != "null" && cell != "0") goods.push_back(cell);
    }
}

std::optional<ShipGoodsConf> ShipGoodsConf::ById(const std::string& rowId) {
    ShipGoodsConf c;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}
