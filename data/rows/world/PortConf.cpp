/*
 * Reads one port row and answers questions that build on it: its name, its specialty goods and the
 * materials its drummer exchanges. The last either splits the port's own cell or draws from the
 * whole "drummer" table, so it needs a filled object but leaves it unchanged.
 */
#include "data/rows/world/PortConf.h"

#include <algorithm>

#include "data/rows/trade/goodsConf.h"
#include "world/PortUtil.h"

void PortConf::Read(rows::RowReader& r) {
    r.Text("industrial", industrial);
    r.Text("palace", palace);
    r.CommaList("sgoods", sgoods);
    r.Text("id", id);
    r.Int("investment", investment);
    r.ShownText("iinfo", iinfo);
    r.Int("capturehonor", capturehonor);
    r.Text("area", area);
    r.Text("tskill", tskill);
    r.Text("smarine", smarine);
    r.Text("main", main);
    r.Text("nation", nation);
    r.CommaList("bgoods", bgoods);
    r.Text("class", classInfo);
    r.Text("icon", icon);
    r.ShownText("info", info);
    r.ShownText("name", name);
    r.Int("investmenthonor", investmenthonor);
    r.Float("lrat", lrat);
    r.CommaList("lgood", lgood);
    std::string b;
    // When the cell does not read, builds keeps what it held before.
    if (r.Text("builds", b)) {
        if (b == "null")
            builds.clear();
        else if (b == "404")
            builds.assign(5, "-1");
        else
            builds = rows::SplitComma(b);
    }
    r.Text("gem", gem);
    r.Text("sellfish", sellfish);
    r.Text("newcardNPC", newcardNPC);
    r.Text("drummer", drummer);
    r.Text("fnpc", fnpc);
    r.Require("areaid");
}

bool PortConf::InitPortConf(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }
bool PortConf::InitPortConf(const std::string& rowId) { return rows::FillFromId(*this, kTable, rowId); }

std::optional<PortConf> PortConf::ById(const std::string& rowId) {
    PortConf c;
    if (!c.InitPortConf(rowId)) return std::nullopt;
    return c;
}

std::optional<std::string> PortConf::GetName(const std::string& rowId) { return rows::LookUpShownName(kTable, rowId, "name"); }

std::optional<goodsConf> PortConf::GetSGoods() const {
    // `sgoods` always has an entry: an empty cell reads as one empty id, which no goods row has.
    return goodsConf::ById(sgoods.empty() ? std::string() : sgoods.front());
}

std::optional<std::vector<std::string>> PortConf::GetExchangeMaterial() const {
    // Any text but "0" counts as a list, so "A,B" gives two names, with no check against the table
    // and no limit of four.
    if (drummer != "0") return rows::SplitComma(drummer);

    auto table = JsonDataManager::getData("drummer");
    if (!table || !table->is_object()) {
        rows::ReportError(rows::ErrorLine("drummer", "", "", "the table cannot be read"));
        return std::nullopt;
    }
    struct Entry {
        std::string name;
        bool common;  // rarity C or B
    };
    // Holds the rows of all rarities, since the draw below picks among the whole table; distinct
    // holds each usable name once and only decides whether four can be found.
    std::vector<Entry> entries;
    std::vector<std::string> distinct;
    for (auto& [key, row] : table->items()) {
        rows::RowReader r("drummer", row, key);
        Entry e;
        std::string rare;
        r.Text("materialname", e.name);
        r.Text("rare", rare);
        // One unreadable row gives up the whole result, even if the other rows would suffice.
        if (!r.ok()) return std::nullopt;
        e.common = rare == "C" || rare == "B";
        // Must run before the move below, which takes the name out of e. Rows A, A, B of rarity C
        // count as two names, not three.
        if (e.common && std::find(distinct.begin(), distinct.end(), e.name) == distinct.end()) distinct.push_back(e.name);
        entries.push_back(std::move(e));
    }

    constexpr size_t kWanted = 4;
    if (distinct.size() < kWanted) {
        // Drawing until four different names turn up would never end.
        rows::ReportError(rows::ErrorLine("drummer", "", "materialname",
                                          "only " + std::to_string(distinct.size()) +
                                              " different names of rarity C or B; the drummer needs 4"));
        // Shuffles from the back: with three names it swaps slot 2 with one of slots 0 to 2, then
        // slot 1 with one of 0 to 1. This relies on GetRandIndex(i) staying below i. With no names
        // the loop is skipped and an empty list is returned, not an empty optional.
        for (size_t i = distinct.size(); i > 1; --i)
            std::swap(distinct[i - 1], distinct[static_cast<size_t>(PortUtil::GetRandIndex(static_cast<int>(i)))]);
        return distinct;
    }
    std::vector<std::string> result;
    // Draws again whenever the row has another rarity or its name is already taken. The check
    // above guarantees four usable names, without which this loop could not finish. A name on two
    // rows has two chances per draw, and each call draws anew, so a caller wanting a stable offer
    // has to keep the result.
    while (result.size() < kWanted) {
        const Entry& e = entries[static_cast<size_t>(PortUtil::GetRandIndex(static_cast<int>(entries.size())))];
        if (e.common && std::find(result.begin(), result.end(), e.name) == result.end()) result.push_back(e.name);
    }
    return result;
}
