#include "data/rows/cards/RLcardskillconf.h"

#include "data/rows/cards/ChainedSkillRow.h"

#include <algorithm>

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
    std::string next;
    if (r.Text("nextskill", next) && !rows::NoSkill(next)) {
        if (std::find(chain.begin(), chain.end(), next) != chain.end()) {
            // A chain that comes back on itself would be read for ever; it ends before the repeat.
            rows::ReportError(rows::ErrorLine(kTable, r.rowId(), "nextskill",
                                              "\"" + next + "\" comes back to a skill already in its chain; the chain is cut there"));
        } else {
            nextskill = ById(next, chain);
            if (!nextskill) r.FailQuiet();
        }
    }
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
