/*
 * Reads one main-story step, adding three columns to those of the base task, and builds it from an
 * id or a row.
 */
#include "data/rows/story/StoryConf.h"

void StoryConf::Read(rows::RowReader& r) {
    InitBaseTaskConf(r);
    r.Int("parm", parm);
    r.ShownText("discus", discus);
    // Resets first, so refilling from a row without this column cannot keep the previous port.
    portinfo = "0";
    if (r.Has("portinfo")) r.Text("portinfo", portinfo);
}

bool StoryConf::InitStory(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<StoryConf> StoryConf::ById(const std::string& rowId) {
    StoryConf c;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}

std::optional<StoryConf> StoryConf::ByRow(const rows::Json& row) {
    StoryConf c;
    if (!c.InitStory(row)) return std::nullopt;
    return c;
}
