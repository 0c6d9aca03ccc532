/*
 * Builds a sailor record from its table row, turning the two skill cells into whole skill objects
 * on the way. Both fill methods hand the object to the shared row helpers together with the table
 * name, and ById wraps the fill by id so that a failed read gives no record. TransJob works apart
 * from the row and only maps a job code to a label.
 */
#include "data/rows/fleet/SailorConf.h"

#include <array>
#include <utility>

#include "shell/cache/LanguageUtil.h"

namespace {
// A skill column: "0" for none, else a row id of the skill's own table.
template <class S> void ReadSkill(rows::RowReader& r, const char* column, std::optional<S>& out) {
    std::string cell;
    // Without a readable cell there is no id to look up, so `out` keeps its earlier value.
    if (!r.Text(column, cell)) return;
    if (cell == "0") {
        // Matters when an object is refilled: a skill held from before must not outlive a "0".
        out.reset();
        return;
    }
    // Filled aside, so `out` changes only once the skill's own row has read.
    S s;
    if (rows::FillFromId(s, S::kTable, cell))
        out = std::move(s);
    else
        r.FailQuiet();  // the skill's own row has reported itself
}
}  // namespace

void SailorConf::Read(rows::RowReader& r) {
    r.Float("kllvup", kllvup);
    r.Text("deck", deck);
    r.Text("pop", pop);
    ReadSkill(r, "skill", skill);
    r.Text("sexual", sexual);
    ReadSkill(r, "autoskill", autoskill);
    r.Float("lplvup", lplvup);
    r.Int("minpop", minpop);
    r.Text("id", id);
    r.Float("lp", lp);
    r.Float("fp", fp);
    r.Int("fire", fire);
    r.Text("job", job);
    r.ShownText("info", info);
    r.ShownText("name", name);
    r.Float("salvup", salvup);
    r.Float("kl", kl);
    r.Float("fplvup", fplvup);
    r.Text("anime", anime);
    r.Float("sa", sa);
    r.Text("icon", icon);
    // These two must be present, though no field keeps them.
    r.Require("clone");
    r.Require("rare");
}

bool SailorConf::InitSailorConf(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }
bool SailorConf::InitSailorConf(const std::string& rowId) { return rows::FillFromId(*this, kTable, rowId); }

std::optional<SailorConf> SailorConf::ById(const std::string& rowId) {
    SailorConf c;
    if (!c.InitSailorConf(rowId)) return std::nullopt;
    return c;
}

std::optional<std::string> SailorConf::TransJob(const std::string& job) {
    static const std::array<std::pair<const char*, const char*>, 8> kJobs{{
        {"1", "chatId_379"},
        {"2", "chatId_382"},
        {"3", "chatId_380"},
        {"4", "chatId_381"},
        {"5", "chatId_383"},
        {"6", "chatId_384"},
        {"7", "chatId_385"},
        {"8", "chatId_386"},
    }};
    // Codes do not follow the text id order: "2" gives chatId_382 but "3" gives chatId_380.
    for (auto& [code, tid] : kJobs)
        if (job == code) return LanguageUtil::get(tid);
    return std::nullopt;
}
