#include "data/rows/trade/Drop.h"

void Drop::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.Text("type", type);
    std::vector<std::string> items;
    if (!r.Array("drop", items)) return;
    drop.clear();
    for (auto& item : items)
        if (item != "null") drop.push_back(rows::SplitComma(item));
}

bool Drop::InitDrop(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<Drop> Drop::ByRow(const rows::Json& row) {
    Drop d;
    if (!d.InitDrop(row)) return std::nullopt;
    return d;
}

std::vector<std::vector<std::string>> Drop::EntriesOf(const std::string& dropId) {
    if (!rows::TableHas(kTable, dropId)) return {};
    auto found = rows::FindRow(kTable, dropId);
    if (!found) return {};
    std::optional<Drop> row = ByRow(*found->row);
    if (!row) return {};
    // An entry may stop after its count: whoever needs a rate decides what a missing one means.
    return row->drop;
}
