// Runner step for the card list viewer: opens it on a run's deck, as the run NPC's chat panel and
// the trial map do.
#include <string>

#include "cards/RogueLikeCardBag.h"
#include "cards/TryTrainbag.h"
#include "cards/view/CardBagUI.h"
#include "data/player/UserData.h"
#include "engine/testing/Harness.h"
#include "shell/core/Grid.h"

namespace {
using eng::testing::ScriptRunner;

bool Open(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() != 1 || (c.args[0] != "street" && c.args[0] != "trial")) {
        c.badScript = true;
        return e = "needs street|trial", false;
    }
    std::shared_ptr<RogueLikeCardBag> run;
    if (c.args[0] == "trial") run = Grid::tryTrainbag ? Grid::tryTrainbag->rogueLikeCardBag : nullptr;
    else run = Grid::userData ? Grid::userData->rogueLikeCardBag : nullptr;
    if (!run) return e = "no " + c.args[0] + " run (cardrun-new first)", false;
    CardBagUI::GetInstance()->InitCardBagUI(run->cardBag);
    c.harness.Step(1);
    return true;
}

const bool kRegistered = [] {
    ScriptRunner::RegisterCommand("cardbag-open", "cardbag-open street|trial   (the card list viewer on that run's deck, 20 cards a page; a card's tap opens its detail)", Open);
    return true;
}();
}  // namespace
