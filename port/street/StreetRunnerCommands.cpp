// Runner steps of the street: the developed-port list, opened as the captain's window will open
// it, and the read-outs of the developed ports and the studied ancestor sciences.
#include <optional>
#include <string>

#include "data/player/UserData.h"
#include "engine/testing/Harness.h"
#include "port/street/PortManagementUI.h"
#include "shell/core/Grid.h"
#include "shell/script/ExpectValues.h"

namespace {
using eng::testing::ScriptRunner;

// Refusals put the reason in e and return false through the comma operator. After opening the list
// it advances the harness one step, so the next command does not run in the same step.
bool DevelopedPorts(ScriptRunner::Context& c, std::string& e) {
    if (!c.args.empty()) return e = "takes no arguments", false;
    if (!Grid::userData) return e = "no game (new-game or a load first)", false;
    PortManagementUI::Init();
    c.harness.Step(1);
    return true;
}

// Initialising this constant is what registers the command and both read-outs; its value is not
// used here. The && chain means that "ancestor-skills" is registered only if "developed"
// succeeded.
const bool kCommands = [] {
    ScriptRunner::RegisterCommand("developed-ports", "developed-ports   (the list of developed ports, over the screen)",
                                  DevelopedPorts);
    return ExpectValues::Register("developed",
                                  [](std::string& e) -> std::optional<std::string> {
                                      if (!Grid::userData) return e = "no game", std::nullopt;
                                      return std::to_string(Grid::userData->rank.GetDevelopedPortCount());
                                  }) &&
           ExpectValues::Register("ancestor-skills", [](std::string& e) -> std::optional<std::string> {
               if (!Grid::userData) return e = "no game", std::nullopt;
               std::string out;
               // Joins the ids with commas in stored order, so two ids a and b read "a,b". An
               // empty set reads "none", which gives scripts a visible word to compare with.
               for (const std::string& id : Grid::userData->rank.ancestorSkill) out += (out.empty() ? "" : ",") + id;
               return out.empty() ? std::string("none") : out;
           });
}();
}  // namespace
