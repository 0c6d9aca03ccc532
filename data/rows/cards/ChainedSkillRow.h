#pragma once
// The reading the two card-run skill tables share: a row is read with the chain of ids above it,
// so a `nextskill` that comes back to one of them is cut there.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/Cells.h"

namespace rows {

// T has `kTable` and `Read(RowReader&, std::vector<std::string>& chain)`.
template <class T> std::shared_ptr<T> ChainedById(const std::string& rowId, std::vector<std::string>& chain) {
    auto found = FindRow(T::kTable, rowId);
    if (!found) return nullptr;
    auto s = std::make_shared<T>();
    chain.push_back(rowId);
    RowReader r(T::kTable, *found->row, rowId);
    s->Read(r, chain);
    chain.pop_back();
    if (!r.ok()) return nullptr;
    return s;
}

template <class T> bool ChainedInit(T& self, const Json& row) {
    std::vector<std::string> chain;
    if (row.is_object())
        if (auto it = row.find("id"); it != row.end() && it->is_string()) chain.push_back(it->get<std::string>());
    return FillAll(self, [&](T& next) {
        RowReader r(T::kTable, row);
        next.Read(r, chain);
        return r.ok();
    });
}

inline bool NoSkill(const std::string& cell) { return cell.empty() || cell == "0"; }

// The "nextskill" column: the next skill read in full, or none; a failed read fails the row.
template <class T> void ReadNextSkill(RowReader& r, std::vector<std::string>& chain, std::shared_ptr<T>& nextskill) {
    std::string next;
    if (!r.Text("nextskill", next) || NoSkill(next)) return;
    if (std::find(chain.begin(), chain.end(), next) != chain.end()) {
        // A chain that comes back on itself would be read for ever; it ends before the repeat.
        ReportError(ErrorLine(T::kTable, r.rowId(), "nextskill",
                              "\"" + next + "\" comes back to a skill already in its chain; the chain is cut there"));
        return;
    }
    nextskill = T::ById(next, chain);
    if (!nextskill) r.FailQuiet();
}

}  // namespace rows
