/*
 * Reads a gem row by id, and derives the gift kind from a text id both for a row and for a bare
 * code.
 */
#include "data/rows/items/GemConf.h"

#include "shell/cache/LanguageUtil.h"

void GemConf::Read(rows::RowReader& r) {
    r.ShownText("name", name);
    int32_t kind = 0;
    // The "type" cell is read twice: its last digit becomes the enum here, and the whole text is
    // kept below for GetTypeName.
    if (r.LastDigit("type", kind)) type = static_cast<GiftLike>(kind);
    r.ShownText("info", info);
    r.Int("price", price);
    r.Int("love", love);
    r.Text("type", code);
    r.Text("icon", icon);
}

std::optional<GemConf> GemConf::ById(const std::string& rowId) {
    GemConf c;
    // Read takes no "id" cell, so the id must be set here.
    c.id = rowId;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}

std::optional<GiftLike> GemConf::GetGiftLike(const std::string& kindCode) {
    auto d = rows::ReadLastDigit(kindCode);
    if (!d) return std::nullopt;
    return static_cast<GiftLike>(*d);
}

std::string GemConf::GetTypeName() const { return LanguageUtil::get(code); }
