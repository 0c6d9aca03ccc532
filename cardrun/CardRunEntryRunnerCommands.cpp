// Runner step for the street run's NPC: a port's entry set by hand, so a script can play any
// event or battle at the port it stands in.
#include <string>

#include "cards/RogueLikeCardBag.h"
#include "data/player/UserData.h"
#include "engine/testing/Harness.h"
#include "port/street/PortBuildingUI.h"
#include "shell/core/Grid.h"

namespace {
using eng::testing::ScriptRunner;

bool Entry(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() != 2) {
        c.badScript = true;
        return e = "needs PORT ENTRY (event_N or enemy_N)", false;
    }
    auto bag = Grid::userData ? Grid::userData->rogueLikeCardBag : nullptr;
    if (!bag) return e = "no street run (buy one, or cardrun-new street first)", false;
    const std::string& port = c.args[0];
    if (!bag->randomSeed.get(port)) return e = "port " + port + " is no port of this run", false;
    bag->eventDic[port] = c.args[1];
    std::erase(bag->RemoveEventPortList, port);
    if (PortBuildingUI::HasInstance()) PortBuildingUI::GetInstance()->Refresh();
    return true;
}

const bool kRegistered = [] {
    ScriptRunner::RegisterCommand("cardrun-entry", "cardrun-entry PORT ENTRY   (the street run's entry of PORT set to "
                                                   "event_N or enemy_N, the port undone, the street redrawn)",
                                  Entry);
    return true;
}();
}  // namespace
