/*
 * Fills a dated history event from a row or by id; the date stays text, and ById gives nothing
 * when the fill fails, rather than a partly read event.
 */
#include "data/rows/events/HistoryConf.h"

void HistoryConf::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.Text("icon", icon);
    r.ShownText("name", name);
    r.ShownText("begin", beginText);
    r.ShownText("end", endText);
    r.Text("date", date);
    r.Text("chat1id", beginDiag);
    r.Text("chat2id", endDiag);
}

bool HistoryConf::Init(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<HistoryConf> HistoryConf::ById(const std::string& rowId) {
    HistoryConf c;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}
