// The port's greeters: each "bwelcome" row names a port building, sea areas, a nation filter, a
// line of "npcchat" and a speaker of "portnpc"; each speaker a portrait and a name.
#include <string>

#include "data/rows/check/RefChecks.h"

namespace rows {
namespace {

void CheckWelcomes(RefChecks& r) {
    r.Each("bwelcome", [&](const std::string& key, const Json& row) {
        if (auto b = RefChecks::Cell(row, "building")) {
            auto n = ReadInt(*b);
            if (!n || *n < 0 || *n > 11) r.Err("bwelcome", key, "building", "\"" + CutCell(*b) + "\" is no port building (0 to 11)");
        }
        if (auto area = RefChecks::Cell(row, "area"))
            for (const std::string& a : SplitComma(*area)) r.Int("bwelcome", key, "area", a, "sea area");
        if (auto country = RefChecks::Cell(row, "country"); country && *country != "2")
            r.Ref("bwelcome", key, "country", *country, "country");
        if (auto same = RefChecks::Cell(row, "country_same"); same && *same != "0" && *same != "1" && *same != "2")
            r.Err("bwelcome", key, "country_same", "\"" + CutCell(*same) + "\" is none of \"0\", \"1\" and \"2\"");
        r.RefCell("bwelcome", key, row, "npctalkid", "npcchat");
        r.RefCell("bwelcome", key, row, "portnpcid", "portnpc");
    });
    r.Each("portnpc", [&](const std::string& key, const Json& row) {
        for (const char* c : {"icon", "name"})
            if (!RefChecks::Cell(row, c)) r.Err("portnpc", key, c, "missing or not text");
    });
}

const RegisterReferenceCheck kPortChecks([](CheckContext& c) {
    RefChecks r(c);
    CheckWelcomes(r);
});

}  // namespace
}  // namespace rows
