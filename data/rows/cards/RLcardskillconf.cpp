/*
 * Reads a card skill with the skills chained after it, sharing the chain helpers with the enemy
 * skills. An unknown id gives a null pointer here, not an empty record, so an unknown `nextskill`
 * fails each skill above it.
 */
#include "data/rows/cards/RLcardskillconf.h"

#include "data/rows/cards/ChainedSkillRow.h"

void RLcardskillconf::Read(rows::RowReader& r, std::vector<std::string>& chain) {
    r.Text("id", id);
    r.ShownText("skill", skill);
    r.ShownText("skillinfo", skillinfo);
    r.Int("target", target);
    r.Int("stage", stage);
    r.Int("objects", objects);
    r.Int("alg", alg);
    r.Int("num", num);
    r.Int("times", times);
    rows::ReadNextSkill(r, chain, nextskill);
    r.Text("remove", remove);
}

std::shared_ptr<RLcardskillconf> RLcardskillconf::ById(const std::string& rowId, std::vector<std::string>& chain) {
    return rows::ChainedById<RLcardskillconf>(rowId, chain);
}

std::shared_ptr<RLcardskillconf> RLcardskillconf::ById(const std::string& rowId) {
    std::vector<std::string> chain;
    return ById(rowId, chain);
}

bool RLcardskillconf::Init(const rows::Json& row) { return rows::ChainedInit(*this, row); }
