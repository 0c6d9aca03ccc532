/*
 * Builds a duel card together with its effects. The Init and By functions go through
 * rows::FillFromRow or rows::FillFromId on table "card", and Read then fills the plain columns and
 * turns the ids in "effect" into full CardEffect objects. One bad effect id fails the whole card.
 */
#include "data/rows/cards/Card.h"

#include <algorithm>

void Card::Read(rows::RowReader& r) {
    r.Text("get", get);
    r.Text("rare", rare);
    r.Text("job", job);
    r.Int("cost", cost);
    r.Int("pow", pow);
    r.Int("atk", atk);
    r.Text("trigger", trigger);
    r.ShownText("info", info);
    r.ShownText("name", name);
    r.ShownText("skillmessage", skillmessage);
    r.ShownText("getinfo", getinfo);
    r.Text("port", port);
    r.Text("area", area);
    r.ShownText("skillinfo", skillinfo);
    r.ShownText("skill", skill);
    r.Text("id", id);
    r.Text("icon", icon);

    std::vector<std::string> ids;
    if (!r.Array("effect", ids)) return;
    std::vector<CardEffect> effects;
    effects.reserve(ids.size());
    for (const auto& eid : ids) {
        // Checked before the read so the error names this column and the unknown id. The loop goes
        // on after a failure, so one read reports all the unknown ids of the row.
        if (!rows::TableHas(CardEffect::kTable, eid)) {
            r.Fail("effect", "names \"" + rows::CutCell(eid) + "\", which table \"cardeffect\" lacks");
            continue;
        }
        auto found = rows::FindRow(CardEffect::kTable, eid);
        CardEffect e;
        if (!found || !e.InitCardEffect(*found->row)) {
            r.FailQuiet();
            continue;
        }
        effects.push_back(std::move(e));
    }
    // Stable, so effects of equal speed run in the order the row lists them.
    std::stable_sort(effects.begin(), effects.end(), [](const CardEffect& a, const CardEffect& b) { return a.speed > b.speed; });
    // Replaces the old list instead of appending, so refilling a card does not double its effects.
    effect = std::move(effects);
}

bool Card::InitCard(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }
// InitCard() without arguments passes a copy of `id`, so refilling that field cannot disturb the
// key.
bool Card::InitCard(const std::string& rowId) { return rows::FillFromId(*this, kTable, rowId); }

std::optional<Card> Card::ById(const std::string& rowId) {
    Card c;
    if (!c.InitCard(rowId)) return std::nullopt;
    return c;
}

std::optional<Card> Card::ByRow(const rows::Json& row) {
    Card c;
    if (!c.InitCard(row)) return std::nullopt;
    return c;
}
