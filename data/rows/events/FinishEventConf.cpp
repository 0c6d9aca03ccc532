/*
 * Fills a war's outcome from its row, keeping the reward as text until GetReapy turns it into
 * counts per item.
 */
#include "data/rows/events/FinishEventConf.h"

#include "data/rows/Steps.h"

void FinishEventConf::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.Text("icon", icon);
    r.ShownText("name", name);
    r.ShownText("begin", beginText);
    r.ShownText("end", endText);
    r.Text("chat1id", beginDiag);
    r.Text("chat2id", endDiag);
    r.Text("gift", repay);
}

bool FinishEventConf::Init(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<FinishEventConf> FinishEventConf::ById(const std::string& rowId) {
    FinishEventConf c;
    if (!rows::FillFromId(c, kTable, rowId)) return std::nullopt;
    return c;
}

std::optional<rows::Dict<int32_t>> FinishEventConf::GetReapy() const {
    rows::Dict<int32_t> out;
    // No reward is an empty map, not the empty optional that means a failed read.
    if (repay == "0") return out;
    // Wrapping the text as a row with its id lets the usual pair reader handle it.
    rows::Json cell = rows::CellRow(id, "gift", repay);
    rows::RowReader r(kTable, cell);
    if (!r.PairsInt("gift", out)) return std::nullopt;
    return out;
}
