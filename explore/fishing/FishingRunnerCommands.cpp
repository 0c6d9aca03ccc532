// Runner step of the fishing panel: the pull game, which play itself never starts.
#include <string>

#include "engine/testing/Harness.h"
#include "explore/fishing/FishingManager.h"
#include "explore/fishing/FishingUI.h"

namespace {
using eng::testing::ScriptRunner;

// The lambda runs during static initialisation, which registers the command without a call from
// elsewhere; the bool only gives that run something to initialise.
const bool kCommands = [] {
    ScriptRunner::RegisterCommand("fishing-game", "fishing-game   (the pull game on the open fishing panel)",
                                  [](ScriptRunner::Context& c, std::string& e) {
                                      FishingManager* m =
                                          FishingUI::HasInstance() ? FishingUI::GetInstance()->fishingManager.get() : nullptr;
                                      // The comma expression sets the error text and then returns
                                      // false.
                                      if (!m) return e = "no fishing panel is open", false;
                                      // A manager that has not started gets a frame first, so
                                      // GameStart does not run ahead of its start.
                                      if (!m->started()) c.harness.Step(1);
                                      m->GameStart();
                                      c.harness.Step(1);
                                      return true;
                                  });
    return true;
}();

}  // namespace
