/*
 * Fills one nation rank task from a row given directly, from a row id, or from the object's own
 * id. The Init overloads pass the object to the shared row helpers and return their success flag,
 * while ById starts from a fresh object and turns failure into an empty optional.
 */
#include "data/rows/story/RankTaskConf.h"

void RankTaskConf::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.Int("title", title);
    r.Text("getmes", getmes);
    r.Text("finishmes", finishmes);
    r.Text("failmes", failmes);
    r.Int("identityneed", identityneed);
    r.ShownText("name", name);
    r.ShownText("info", info);
    r.Text("gift", gift);
    r.Text("loss", loss);
    r.Text("nation", nation);
    r.Int("contribution", contribution);
    r.Int("require", require);
    r.Int("timelimit", timelimit);
    // The cell must hold an integer, but no field keeps it.
    r.RequireInt("rule");
}

bool RankTaskConf::InitRankTaskConf(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

bool RankTaskConf::InitRankTaskConf(const std::string& rowId) { return rows::FillFromId(*this, kTable, rowId); }

bool RankTaskConf::InitRankTaskConf() {
    if (id.empty()) return false;
    // Passes a copy because Read writes to id, which would otherwise change the key during the
    // fill.
    return rows::FillFromId(*this, kTable, std::string(id));
}

std::optional<RankTaskConf> RankTaskConf::ById(const std::string& rowId) {
    RankTaskConf c;
    if (!c.InitRankTaskConf(rowId)) return std::nullopt;
    return c;
}
