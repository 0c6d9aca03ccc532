// The authority buildings' rules: the world chooser has five slots and the country panel nine sea
// areas to a world; an investment costs no less than nothing; a palace stands for a nation of
// table "country"; a port's defenders defend sea areas of table "areaconfig".
#include <map>
#include <string>

#include "data/rows/check/RefChecks.h"

namespace rows {
namespace {

constexpr int kWorldSlots = 5;
constexpr int kAreaRows = 9;

void CheckWorlds(RefChecks& r) {
    int worlds = 0;
    r.Each("world", [&](const std::string& key, const Json&) {
        if (++worlds == kWorldSlots + 1)
            r.Err("world", key, "id", "is world " + std::to_string(worlds) + "; the world chooser has " +
                                          std::to_string(kWorldSlots) + " slots");
    });
    std::map<std::string, int> areas;
    r.Each("areaconfig", [&](const std::string& key, const Json& row) {
        auto world = RefChecks::Cell(row, "world");
        if (!world) return;
        if (++areas[*world] == kAreaRows + 1)
            r.Err("areaconfig", key, "world", "is sea area " + std::to_string(kAreaRows + 1) + " of world \"" +
                                                  CutCell(*world) + "\"; the country panel lists " +
                                                  std::to_string(kAreaRows));
    });
}

void CheckPorts(RefChecks& r) {
    r.Each("port", [&](const std::string& key, const Json& row) {
        if (auto price = RefChecks::Cell(row, "investment"))
            if (auto n = ReadInt(*price); n && *n < 0) r.Err("port", key, "investment", "\"" + CutCell(*price) + "\" is below 0");
        if (RefChecks::Cell(row, "palace") == std::optional<std::string>("1")) r.RefCell("port", key, row, "nation", "country");
    });
}

void CheckDefenders(RefChecks& r) {
    r.Each("rfleet", [&](const std::string& key, const Json& row) {
        auto area = RefChecks::Cell(row, "area");
        if (!area) return r.Err("rfleet", key, "area", "missing or not text");
        for (const std::string& a : SplitComma(*area)) r.Ref("rfleet", key, "area", a, "areaconfig");
    });
}

const RegisterReferenceCheck kGovernanceChecks([](CheckContext& c) {
    RefChecks r(c);
    CheckWorlds(r);
    CheckPorts(r);
    CheckDefenders(r);
});

}  // namespace
}  // namespace rows
