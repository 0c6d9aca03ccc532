/*
 * Reads one goods kind from a row or by id, and can fetch just the shown name. The two factories
 * build a fresh object and return an empty optional when filling fails.
 */
#include "data/rows/trade/goodsConf.h"

void goodsConf::Read(rows::RowReader& r) {
    r.Int("goodsupport", goodsupport);
    r.Int("goodprice", goodprice);
    r.ShownText("good", good);
    r.Text("id", id);
    r.Text("goodtype", goodtype);
    r.Int("goodsoos", goodsoos);
}

bool goodsConf::InitGoodsConf(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<goodsConf> goodsConf::ById(const std::string& rowId) {
    goodsConf c;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}

std::optional<goodsConf> goodsConf::ByRow(const rows::Json& row) {
    goodsConf c;
    if (!c.InitGoodsConf(row)) return std::nullopt;
    return c;
}

std::optional<std::string> goodsConf::GetGoodName(const std::string& rowId) {
    // Looks up the single cell without building a goodsConf, so the other columns are not read
    // here.
    return rows::LookUpShownName(kTable, rowId, "good");
}
