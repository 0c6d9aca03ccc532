// What the shipyard's offers rely on: grades it can order, equipment stats it can label, and a
// default cannon that no yard builds (the bag lists never show it).
#include <string>

#include "data/rows/Cells.h"
#include "data/rows/check/DataCheck.h"
#include "data/rows/check/RefChecks.h"
#include "data/rows/fleet/GloabStatus.h"
#include "data/rows/fleet/QualitySort.h"

namespace rows {
namespace {

// The message in CheckStats says "four" in words and must follow this number.
constexpr size_t kStatPairs = 4;

// Shared by tables that name their grade column differently. A missing cell passes; only a cell
// that is present and has no quality value is reported.
void CheckGrade(RefChecks& r, const std::string& table, const char* column) {
    r.Each(table, [&](const std::string& key, const Json& row) {
        auto cell = RefChecks::Cell(row, column);
        if (cell && !QualityValue(*cell)) r.Err(table, key, column, "\"" + CutCell(*cell) + "\" is no grade (C, B, A, S, SS)");
    });
}

// Rows without an "e_status" array are skipped, as are elements that are not strings. Too many
// stats is reported once per row, and each stat is still checked.
void CheckStats(RefChecks& r) {
    r.Each("equip", [&](const std::string& key, const Json& row) {
        auto it = row.find("e_status");
        if (it == row.end() || !it->is_array()) return;
        if (it->size() > kStatPairs) r.Err("equip", key, "e_status", "more than four stats; the yard shows four");
        for (const Json& pair : *it) {
            if (!pair.is_string()) continue;
            const std::string s = pair.get<std::string>();
            // The stat is the text before the first comma: "5,20" gives "5". Without a comma, find
            // returns npos and the whole string is taken.
            const std::string stat = s.substr(0, s.find(','));
            if (!GloabStatusNumber(stat)) r.Err("equip", key, "e_status", "\"" + CutCell(stat) + "\" is no stat the yard can name");
        }
    });
}

void CheckDefaultCannon(RefChecks& r) {
    const Json* t = r.context().Table("equip");
    if (!t) return;
    auto it = t->find("1615");
    if (it == t->end() || !it->is_object()) return;
    // A missing or empty area is the state wanted here; any other text is an error.
    auto area = RefChecks::Cell(*it, "e_area");
    if (area && !area->empty())
        r.Err("equip", "1615", "e_area", "the default cannon is in a sea area, so a yard would build one the bag lists never show");
}

const RegisterReferenceCheck kShipyardChecks([](CheckContext& c) {
    RefChecks r(c);
    CheckGrade(r, "ship", "rank");
    CheckGrade(r, "equip", "e_rank");
    CheckGrade(r, "port", "industrial");
    CheckStats(r);
    CheckDefaultCannon(r);
});

}  // namespace
}  // namespace rows
