/*
 * Loads one market task and builds the texts shown for it. Both text getters fetch a language
 * string and pass it to Replaced, which swaps the placeholders for values from the task's area and
 * state list. Which state entry means what depends on the task type, so Replaced and
 * StateEntriesNeeded must change together.
 */
#include "data/rows/story/MarketTaskConf.h"

#include "data/rows/items/DiscovryConf.h"
#include "data/rows/npc/MonsterConf.h"
#include "data/rows/trade/goodsConf.h"
#include "data/rows/world/PortConf.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/util/StringUtil.h"
#include "world/PortUtil.h"

namespace {

// A lookup that failed has already said so; its placeholder stays.
void ReplaceWith(std::string& s, const std::string& from, const std::optional<std::string>& to) {
    if (to) StringUtil::ReplaceAll(s, from, *to);
}

}  // namespace

void MarketTaskConf::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.Text("type", type);
    r.Text("info", info);
    r.CommaList("state", state);
    r.Text("award", award);
    r.Text("area", area);
    r.Text("port", port);
}

std::optional<MarketTaskConf> MarketTaskConf::ById(const std::string& rowId) {
    MarketTaskConf c;
    // An id the table lacks gives a default task, whose empty type leads to an empty title and no
    // replacements; nullopt is left for a row that does not read.
    if (!rows::TableHas(kTable, rowId)) return c;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}

// The count is one more than the highest entry Replaced uses for the type: type "4" reads entry 3
// and so needs 4. Other types need 0, which turns replacement off.
size_t MarketTaskConf::StateEntriesNeeded(const std::string& type) {
    if (type == "1" || type == "2") return 3;
    if (type == "3") return 2;
    if (type == "4") return 4;
    return 0;
}

std::string MarketTaskConf::Replaced(std::string text) const {
    size_t need = StateEntriesNeeded(type);
    if (need == 0) return text;
    // A short list is reported but does not stop the work. Type "4" with three entries still gets
    // its area and monster names, and only "{%n}" stays in the text.
    if (state.size() < need)
        rows::ReportError(rows::ErrorLine(kTable, id, "state",
                                          "type \"" + type + "\" reads " + std::to_string(need) + " entries, the task has " +
                                              std::to_string(state.size())));
    auto entry = [&](size_t i) -> std::optional<std::string> {
        if (i < state.size()) return state[i];
        return std::nullopt;
    };
    // Wrapped in a lambda so that the area is looked up only for the types that show it; type "2"
    // does not.
    auto areaName = [&] { return PortUtil::GetAreaNameByAreaId(area); };
    if (type == "1") {
        ReplaceWith(text, "{%a}", areaName());
        ReplaceWith(text, "{%n}", entry(2));
    } else if (type == "2") {
        ReplaceWith(text, "{%n}", entry(1));
        if (auto g = entry(2)) ReplaceWith(text, "{%g}", goodsConf::GetGoodName(*g));
    } else if (type == "3") {
        ReplaceWith(text, "{%a}", areaName());
        if (auto d = entry(1)) ReplaceWith(text, "{%d}", DiscovryConf::GetDiscovryName(*d));
    } else if (type == "4") {
        ReplaceWith(text, "{%a}", areaName());
        ReplaceWith(text, "{%n}", entry(3));
        if (auto m = entry(2)) ReplaceWith(text, "{%m}", MonsterConf::GetName(*m));
    }
    return text;
}

std::string MarketTaskConf::GetNpcSayInfo() const { return Replaced(LanguageUtil::get(info)); }

std::string MarketTaskConf::GetTaskManInfo() const {
    // The second text's key is derived from the first: "Taskinfo_5" becomes "Taskman_5". A key
    // without "Taskinfo" stays as it is.
    std::string key = info;
    StringUtil::ReplaceAll(key, "Taskinfo", "Taskman");
    std::string text = Replaced(LanguageUtil::get(key));
    // The port name is filled in only here, so "{%p}" in the text of GetNpcSayInfo would stay as
    // written.
    if (StateEntriesNeeded(type) > 0) ReplaceWith(text, "{%p}", PortConf::GetName(port));
    return text;
}

// These titles are fixed texts and do not go through LanguageUtil; a type outside "1" to "4" has
// an empty title.
std::string MarketTaskConf::GetTitle() const {
    if (type == "1") return "海盗战斗";
    if (type == "2") return "买卖商品";
    if (type == "3") return "报告发现物";
    if (type == "4") return "海怪战斗";
    return "";
}
