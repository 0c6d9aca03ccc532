/*
 * Reads an enemy skill and, through ReadNextSkill, the skills chained after it. The chain of ids
 * is passed down from ById to Read and back into ById for the next skill, which is how a loop is
 * noticed.
 */
#include "data/rows/cards/RLcardenemyskillconf.h"

#include "data/rows/cards/ChainedSkillRow.h"

void RLcardenemyskillconf::Read(rows::RowReader& r, std::vector<std::string>& chain) {
    r.Text("id", id);
    r.ShownText("name", name);
    r.Text("type", type);
    r.ShownText("info", info);
    r.ShownText("skillinfo", skillinfo);
    r.Text("icon", icon);
    r.Text("attacknum", attacknum);
    r.Int("times", times);
    r.Text("defense", defense);
    r.Int("target", target);
    r.Int("stage", stage);
    r.Int("objects", objects);
    r.Int("alg", alg);
    r.Int("num", num);
    r.Int("cd", cd);
    r.Int("cdstate", cdstate);
    rows::ReadNextSkill(r, chain, nextskill);
}

std::shared_ptr<RLcardenemyskillconf> RLcardenemyskillconf::ById(const std::string& rowId, std::vector<std::string>& chain) {
    // An enemy skill the table lacks is an empty record, not an error.
    if (!rows::TableHas(kTable, rowId)) return std::make_shared<RLcardenemyskillconf>();
    return rows::ChainedById<RLcardenemyskillconf>(rowId, chain);
}

std::shared_ptr<RLcardenemyskillconf> RLcardenemyskillconf::ById(const std::string& rowId) {
    // Each head skill starts with an empty chain, so two skills of one enemy may lead to the same
    // follow-up without it counting as a loop.
    std::vector<std::string> chain;
    return ById(rowId, chain);
}

bool RLcardenemyskillconf::Init(const rows::Json& row) { return rows::ChainedInit(*this, row); }
