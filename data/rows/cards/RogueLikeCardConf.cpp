/*
 * Reads a card-run card from the base or the levelled table, chosen by `isLvUp`, and attaches its
 * printed skill. Both tables share the one Read, so a column added there is read from both.
 */
#include "data/rows/cards/RogueLikeCardConf.h"

#include "engine/core/Log.h"
#include "shell/cache/LanguageUtil.h"

void RogueLikeCardConf::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.ShownText("name", name);
    r.Text("icon", icon);
    r.ShownText("info", info);
    if (r.Text("job", job)) job = LanguageUtil::get(job);  // "1" to "4" are no ids and stay as written
    r.Text("rare", rare);
    r.Int("cost", cost);
    r.Int("atk", atk);
    r.Int("def", def);
    std::string skillId;
    if (r.Text("skillid", skillId) && !skillId.empty() && skillId != "0") {
        skill = RLcardskillconf::ById(skillId);
        // A named skill that is missing or broken fails the card, so a null `skill` on a card that
        // read means the cell named none.
        if (!skill) r.FailQuiet();
    }
    r.Text("unlock", unlock);
}

bool RogueLikeCardConf::Init(const rows::Json& row, bool isLvUp) {
    return rows::FillFromRow(*this, isLvUp ? kLvUpTable : kTable, row);
}

std::optional<RogueLikeCardConf> RogueLikeCardConf::ById(const std::string& rowId, bool isLvUp) {
    eng::Log::Debug("RogueLikeCardConf ", rowId);
    RogueLikeCardConf c;
    if (!rows::FillFromId(c, isLvUp ? kLvUpTable : kTable, rowId)) return std::nullopt;
    return c;
}
