// Runner steps of the authority buildings: a find put in the discovery bag as if made at sea, the
// noble rank set by its name, and the count of finds still to report.
#include <optional>
#include <string>

#include "data/player/UserData.h"
#include "data/rows/items/DiscovryConf.h"
#include "engine/testing/Harness.h"
#include "shell/core/Grid.h"
#include "shell/script/ExpectValues.h"
#include "world/Rank.h"
#include "world/nation/Titles.h"

namespace {
using eng::testing::ScriptRunner;

// Checks everything before it changes the bag, so a refused command leaves the game as it was. The
// comma in each refusal sets the message in "e" and then returns false.
bool AddDiscovery(ScriptRunner::Context& c, std::string& e) {
    if (c.args.empty() || c.args.size() > 2) return e = "needs ID [reported]", false;
    if (c.args.size() == 2 && c.args[1] != "reported") return e = "the second word can only be \"reported\"", false;
    if (!Grid::userData) return e = "no game (new-game or a load first)", false;
    if (!DiscovryConf::ById(c.args[0])) return e = "\"" + c.args[0] + "\" is no row of table \"discovry\"", false;
    Discovry d(c.args[0]);
    // The second word, already known to be "reported", marks the find as done; with the ID alone
    // it stays pending.
    d.isCommit = c.args.size() == 2;
    // Nothing looks for an earlier copy, so adding the same ID twice puts two entries in the bag.
    Grid::userData->discovryBag.push_back(d);
    return true;
}

bool SetNobility(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() != 1) return e = "needs NAME", false;
    if (!Grid::userData) return e = "no game (new-game or a load first)", false;
    // None is matched apart from the title table, so it doesn't depend on a row there.
    if (c.args[0] == Titles::EnumName(NobilityRank::None)) return Grid::userData->rank.nobility = NobilityRank::None, true;
    for (const NobilityTitle& t : Titles::Nobilities())
        if (Titles::EnumName(t.rank) == c.args[0]) return Grid::userData->rank.nobility = t.rank, true;
    return e = "\"" + c.args[0] + "\" is no noble rank (None, Sergeant, Knight, Baron, ... SeaKing)", false;
}

// Exists for its initializer, which registers both commands and the value while the program's
// static objects are set up.
const bool kCommands = [] {
    ScriptRunner::RegisterCommand("add-discovery",
                                  "add-discovery ID [reported]   (a find of table \"discovry\" into the discovery bag, "
                                  "pending or already reported)",
                                  AddDiscovery);
    ScriptRunner::RegisterCommand("set-nobility", "set-nobility NAME   (the noble rank by its name: Knight, Baron, ...)",
                                  SetNobility);
    return ExpectValues::Register("discoveries.pending", [](std::string& e) -> std::optional<std::string> {
        if (!Grid::userData) return e = "no game", std::nullopt;
        // Counted anew at each request: two pending finds and one reported give "2".
        int n = 0;
        for (const Discovry& d : Grid::userData->discovryBag)
            if (!d.isCommit) ++n;
        return std::to_string(n);
    });
}();

}  // namespace
