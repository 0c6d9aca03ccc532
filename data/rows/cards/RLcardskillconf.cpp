#include "data/rows/cards/RLcardskillconf.h"

#include <algorithm>

namespace {

bool NoSkill(const std::string& cell) { return cell.empty() || cell == "0"; }

}  // namespace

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
    if (r.Text("nextskill", next) && !NoSkill(next)) {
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
    auto found = rows::FindRow(kTable, rowId);
    if (!found) return nullptr;
    auto s = std::make_shared<RLcardskillconf>();
    chain.push_back(rowId);
    rows::RowReader r(kTable, *found->row, rowId);
    s->Read(r, chain);
    chain.pop_back();
    if (!r.ok()) return nullptr;
    return s;
}

std::shared_ptr<RLcardskillconf> RLcardskillconf::ById(const std::string& rowId) {
    std::vector<std::string> chain;
    return ById(rowId, chain);
}

bool RLcardskillconf::Init(const rows::Json& row) {
    std::vector<std::string> chain;
    if (row.is_object())
        if (auto it = row.find("id"); it != row.end() && it->is_string()) chain.push_back(it->get<std::string>());
    return rows::FillAll(*this, [&](RLcardskillconf& next) {
        rows::RowReader r(kTable, row);
        next.Read(r, chain);
        return r.ok();
    });
}
