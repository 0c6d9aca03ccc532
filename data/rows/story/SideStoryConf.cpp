/*
 * Reads one side-story step: the base task's columns first, then those particular to side stories.
 * ById and ByRow differ only in where the row comes from, and both give an empty optional when the
 * fill fails.
 */
#include "data/rows/story/SideStoryConf.h"

void SideStoryConf::Read(rows::RowReader& r) {
    InitBaseTaskConf(r);
    r.Text("stype", stype);
    r.Text("cardmission", cardmission);
    r.Int("time", time);
    r.Text("tmission", tmission);
    r.Require("area");
    r.Require("message");
}

bool SideStoryConf::InitConf(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<SideStoryConf> SideStoryConf::ById(const std::string& rowId) {
    SideStoryConf c;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}

std::optional<SideStoryConf> SideStoryConf::ByRow(const rows::Json& row) {
    SideStoryConf c;
    if (!c.InitConf(row)) return std::nullopt;
    return c;
}
