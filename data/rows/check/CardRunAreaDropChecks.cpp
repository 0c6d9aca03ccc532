// Every sea area the card run visits needs a drop row for the two-card pick (and the fixed-rank
// gifts), cdtype 2, and one for the six-card pick, cdtype 3: without them those events offer
// nothing in that area.
#include <set>
#include <string>

#include "data/rows/TableRegistry.h"
#include "data/rows/check/RefChecks.h"
#include "shell/core/Global.h"

namespace rows {
namespace {

constexpr const char* kDrops = "roguelikecarddrop";

const RegisterReferenceCheck kAreaDropChecks([](CheckContext& c) {
    if (!c.Table(kDrops)) return;
    RefChecks r(c);
    std::set<std::string> pick2, pick6;
    r.Each(kDrops, [&](const std::string&, const Json& row) {
        auto type = RefChecks::Cell(row, "cdtype");
        auto areas = RefChecks::Cell(row, "areadrop");
        if (!type || !areas) return;
        for (const std::string& a : SplitComma(*areas)) {
            if (*type == "2") pick2.insert(a);
            if (*type == "3") pick6.insert(a);
        }
    });
    for (int area : Global::eventAreaList) {
        const std::string a = std::to_string(area);
        if (!pick2.count(a)) r.Err(kDrops, "", "areadrop", "run area \"" + a + "\" has no row of cdtype 2 (the two-card pick)");
        if (!pick6.count(a)) r.Err(kDrops, "", "areadrop", "run area \"" + a + "\" has no row of cdtype 3 (the six-card pick)");
    }
});

}  // namespace
}  // namespace rows
