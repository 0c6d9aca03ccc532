/*
 * Builds a girl from two tables and answers questions about girls' tastes and effects. ById reads
 * the "girlconf" row first, takes from it the key of the "Gossip" row, and succeeds only if what
 * it read was in order. The parsers for a loose text wrap it in a one-column row, so that the same
 * RowReader rules apply to it as to a table cell, and the material draw does the same with the
 * member it picked. JudgeInfatuationEffect reads no table itself but goes through the player's
 * girls.
 */
#include "data/rows/story/GirlConf.h"

#include "data/player/UserData.h"
#include "data/rows/Steps.h"
#include "shell/core/Grid.h"
#include "shell/util/MathUtil.h"

namespace {

// The id leaves through gossipKey because GirlConf has no field for it, and ById needs it to find
// the second row. The columns read with Require or RequireInt are checked and not kept.
void ReadGirlconf(rows::RowReader& r, GirlConf& g, std::string& gossipKey) {
    r.Text("id", gossipKey);
    r.ShownText("name", g.name);
    r.Text("icon", g.icon);
    r.RequireInt("age");
    r.Require("info");
    // Shared by both reads below; each cast happens only after its own read succeeded, so the
    // knowledge digit cannot end up as the gift taste.
    int32_t code = 0;
    if (r.LastDigit("knowledge", code)) g.sailKnowledge = static_cast<SailKnowledge>(code);
    if (r.LastDigit("gift", code)) g.giftLike = static_cast<GiftLike>(code);
    r.PairsFloat("infatuation", g.infatuationEffect);
    r.Require("marriage");
    r.Require("marriageTask");
}

void ReadGossip(rows::RowReader& r, GirlConf& g) {
    r.Text("firstc", g.talkId);
    r.Text("missm", g.missm);
    r.Text("kindm", g.kindm);
    r.Text("likem", g.likem);
    r.Text("lovem", g.lovem);
    r.Text("normalc", g.normalc);
    r.Text("kindc", g.kindc);
    r.Text("likec", g.likec);
    r.Text("lovec", g.lovec);
    r.Text("kindD", g.kindD);
    r.Text("likeD", g.likeD);
    r.Text("loveD", g.loveD);
    r.Text("noD", g.noD);
    r.Text("kindG", g.kindG);
    r.Text("likeG", g.likeG);
    r.Text("loveG", g.loveG);
    r.Text("noG", g.noG);
    r.Text("normalS", g.normalS);
    r.Text("kindS", g.kindS);
    r.Text("likeS", g.likeS);
    r.Text("loveS", g.loveS);
    r.Text("loveSup", g.loveSup);
}

// The column name is used both to build the one-cell row and to read it back, so the two must stay
// the same.
std::optional<int32_t> LastDigitOf(const std::string& code, const char* column) {
    rows::Json cell = rows::CellRow("", column, code);
    rows::RowReader r(GirlConf::kTable, cell);
    int32_t v = 0;
    if (!r.LastDigit(column, v)) return std::nullopt;
    return v;
}

}  // namespace

std::optional<GirlConf> GirlConf::ById(const std::string& rowId) {
    auto girl = rows::FindRow(kTable, rowId);
    if (!girl) return std::nullopt;
    GirlConf g;
    std::string key;
    rows::RowReader r(kTable, *girl->row, rowId);
    ReadGirlconf(r, g, key);
    bool ok = r.ok();
    // With an empty key there is nothing to look up, so the gossip step is skipped and the result
    // rests on the first row alone.
    if (rows::KeepReading(ok) && !key.empty()) {
        auto gossip = rows::FindRow(kGossipTable, key);
        if (gossip) {
            rows::RowReader rg(kGossipTable, *gossip->row, key);
            ReadGossip(rg, g);
            // Joined with the earlier result, so a good gossip row cannot hide a failure in the
            // first one.
            ok = rg.ok() && ok;
        } else {
            ok = false;
        }
    }
    if (!ok) return std::nullopt;
    return g;
}

std::optional<SailKnowledge> GirlConf::GetSailKnowledge(const std::string& code) {
    auto v = LastDigitOf(code, "knowledge");
    if (!v) return std::nullopt;
    return static_cast<SailKnowledge>(*v);
}

std::optional<GiftLike> GirlConf::GetGiftLike(const std::string& code) {
    auto v = LastDigitOf(code, "gift");
    if (!v) return std::nullopt;
    return static_cast<GiftLike>(*v);
}

std::optional<rows::Dict<float>> GirlConf::GetInfatuationEffect(const std::string& text) {
    rows::Json cell = rows::CellRow("", "infatuation", text);
    rows::RowReader r(kTable, cell);
    rows::Dict<float> out;
    if (!r.PairsFloat("infatuation", out)) return std::nullopt;
    return out;
}

std::optional<rows::Dict<int32_t>> GirlConf::GetRandomMaterial() {
    std::string key = std::to_string(MathUtil::GetIntRandom(1, 4, true));
    auto table = JsonDataManager::getData(kPackageTable);
    if (!table || !table->is_object()) {
        rows::ReportError(rows::ErrorLine(kPackageTable, "", "", "the table cannot be read as an object"));
        return std::nullopt;
    }
    auto it = table->find(key);
    // The type is tested here because the get of a std::string below would throw on a number or an
    // array.
    if (it == table->end() || !it->is_string()) {
        rows::ReportError(rows::ErrorLine(kPackageTable, "", key, "missing, or not a text"));
        return std::nullopt;
    }
    // A flat table: the member's key stands where a column would.
    rows::Json cell = rows::CellRow("", key.c_str(), it->get<std::string>());
    rows::RowReader r(kPackageTable, cell);
    rows::Dict<int32_t> out;
    if (!r.PairsInt(key.c_str(), out)) return std::nullopt;
    return out;
}

float GirlConf::JudgeInfatuationEffect(const std::string& key) {
    if (key.empty() || !Grid::userData) return 0;
    for (const Girl& girl : Grid::userData->allGirls) {
        if (girl.GetRelation() != Relation::Infatuation) continue;
        const GirlConf* conf = girl.GetConf();
        // A girl without a conf is passed over, and the search goes on with the next one.
        if (!conf) continue;
        auto it = conf->infatuationEffect.find(key);
        if (it != conf->infatuationEffect.end()) return it->second;
    }
    return 0;
}
