// The market's numbers and the nation standing's tables: section price ratios, quarter effects,
// base prices and want ratios, each port's goods lists and repayments, the honour titles and the
// buildings the ancestor sciences need.
#include <set>
#include <string>

#include "data/rows/check/RefChecks.h"

namespace rows {
namespace {

// The largest goods group, used both as the last goodsper column read and as the top of the range
// for a quarter's type. The messages below spell 16 and 6 out as text, so a changed constant needs
// its message changed too.
constexpr int kGoodsGroups = 16;
constexpr int kNations = 6;  // repay entries: Ice, Peace, God, Free, PengLai, NewCountry

// Reads goodsper1 to goodsper16 of each section. "1.2,0.8" passes, "1.2" fails on the count, and
// "1.2,0" fails because 0 is not above 0.
void CheckRatios(RefChecks& r) {
    r.Each("map", [&](const std::string& key, const Json& row) {
        for (int g = 1; g <= kGoodsGroups; ++g) {
            const std::string column = "goodsper" + std::to_string(g);
            auto cell = RefChecks::Cell(row, column.c_str());
            if (!cell) continue;  // the row reader names a missing column
            auto parts = SplitComma(*cell);
            bool ok = parts.size() == 2;
            for (const std::string& p : parts) {
                // ok is carried from part to part, so a cell with two bad numbers still gives one
                // error line. v is tested before it is dereferenced.
                auto v = ReadFloat(p);
                ok = ok && v && *v > 0;
            }
            if (!ok) r.Err("map", key, column, "\"" + CutCell(*cell) + "\" is not two ratios above 0, buy,sell");
        }
    });
}

void CheckQuarters(RefChecks& r) {
    r.Each("QuarterlyEffect", [&](const std::string& key, const Json& row) {
        if (auto type = RefChecks::Cell(row, "type"))
            if (auto n = ReadInt(*type); n && (*n < 1 || *n > kGoodsGroups))
                r.Err("QuarterlyEffect", key, "type", "\"" + CutCell(*type) + "\" is no goods group 1 to 16");
        // The bound itself is refused: -0.99 passes and -1 is reported. A cell that does not parse
        // is passed over here.
        if (auto effect = RefChecks::Cell(row, "effect"))
            if (auto v = ReadFloat(*effect); v && *v <= -1)
                r.Err("QuarterlyEffect", key, "effect", "\"" + CutCell(*effect) + "\" would make prices 0 or less");
    });
}

void CheckGoodsAndPorts(RefChecks& r) {
    r.Each("goods", [&](const std::string& key, const Json& row) {
        if (auto price = RefChecks::Cell(row, "goodprice"))
            if (auto n = ReadInt(*price); n && *n < 0) r.Err("goods", key, "goodprice", "\"" + CutCell(*price) + "\" is below 0");
    });
    r.Each("port", [&](const std::string& key, const Json& row) {
        if (auto lrat = RefChecks::Cell(row, "lrat"))
            if (auto v = ReadFloat(*lrat); v && *v < 0) r.Err("port", key, "lrat", "\"" + CutCell(*lrat) + "\" is below 0");
        // "0" is skipped before the insert and may repeat. In "3,0,5,0,3" only the second 3 is
        // reported. The set starts afresh for each column, so the same goods may stand in two
        // different lists of a port.
        for (const char* column : {"sgoods", "bgoods", "lgood"}) {
            auto cell = RefChecks::Cell(row, column);
            if (!cell) continue;
            std::set<std::string> seen;
            for (const std::string& id : SplitComma(*cell))
                if (id != "0" && !seen.insert(id).second)
                    r.Err("port", key, column, "goods \"" + CutCell(id) + "\" is listed twice");
        }
        // Kept last in the row's checks, because the return for a missing cell ends the work on
        // this port.
        auto repay = RefChecks::Cell(row, "repay");
        if (!repay) {
            r.Err("port", key, "repay", "is missing: every nation needs its repayment entry");
            return;
        }
        auto entries = SplitComma(*repay);
        // A wrong count does not stop the loop below, so the entries that are there still get
        // their own errors in the same run.
        if (entries.size() != kNations)
            r.Err("port", key, "repay", "\"" + CutCell(*repay) + "\" has " + std::to_string(entries.size()) +
                                             " entries, not one per nation (6)");
        for (const std::string& e : entries) {
            auto pair = Split(e, '_');
            // "12_5" splits into item "12" and count "5"; "12" and "12_5_1" fail on the number of
            // parts. The item is looked up only once the entry has this form.
            if (pair.size() != 2 || pair[0].empty() || !ReadInt(pair[1])) {
                r.Err("port", key, "repay", "entry \"" + CutCell(e) + "\" is not item_count");
                continue;
            }
            r.Item("port", key, "repay", pair[0]);
        }
    });
}

void CheckTitles(RefChecks& r) {
    // One row per honour title, keyed by its name number.
    for (int n = 677; n <= 688; ++n) {
        const std::string key = std::to_string(n);
        if (!r.Has("Identity", key)) {
            r.Err("Identity", key, "", "the honour title has no row");
            continue;
        }
        const Json* t = r.context().Table("Identity");
        // at() needs the row to exist, which the Has test and its continue have settled by now.
        if (auto salary = RefChecks::Cell(t->at(key), "salary")) r.Int("Identity", key, "salary", *salary, "the salary");
    }
}

void CheckAncestors(RefChecks& r) {
    r.Each("ancestorscience", [&](const std::string& key, const Json& row) {
        r.RefCell("ancestorscience", key, row, "limit", "PortBuild");
    });
}

// Constructing this static object registers the lambda, so nothing has to call the checks by name.
// Each run builds its own RefChecks around the context it is given, and the order of the calls
// decides only the order of the error lines.
const RegisterReferenceCheck kEconomyChecks([](CheckContext& c) {
    RefChecks r(c);
    CheckRatios(r);
    CheckQuarters(r);
    CheckGoodsAndPorts(r);
    CheckTitles(r);
    CheckAncestors(r);
});

}  // namespace
}  // namespace rows
