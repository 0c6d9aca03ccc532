// Runner steps for the classic duel while its screen is still to come: cards for the duel deck,
// and the end of a market duel, a pub wager or a recruit duel with a chosen result.
#include <string>

#include "cards/CardResultStep.h"
#include "data/player/UserData.h"
#include "engine/testing/Harness.h"
#include "shell/core/Grid.h"
#include "shell/scene/CardSceneInitData.h"

namespace {
using eng::testing::ScriptRunner;

bool AddCard(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() != 1) return e = "needs ID", false;
    if (!Grid::userData) return e = "no game", false;
    if (!Grid::userData->AddCard(c.args[0], true)) return e = "card \"" + c.args[0] + "\" was not added", false;
    c.harness.Step(1);
    return true;
}

bool CardResult(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() != 1) return e = "needs win, lose or pin", false;
    ::CardResult result;
    if (c.args[0] == "win") result = ::CardResult::win;
    else if (c.args[0] == "lose") result = ::CardResult::lose;
    else if (c.args[0] == "pin") result = ::CardResult::pin;
    else return e = "needs win, lose or pin, not \"" + c.args[0] + "\"", false;
    const CardBattleType kind = CardSceneInitData::cardBattleType;
    if (c.harness.sceneName() != "Card" ||
        (kind != CardBattleType::marketBattle && kind != CardBattleType::normalBattle && kind != CardBattleType::recruitSailor))
        return e = "no market, wager or recruit duel is being played (scene \"" + c.harness.sceneName() + "\")", false;
    CardResultStep::Settle(result);
    CardResultStep::FinishGameBtn();
    c.harness.Step(1);
    return true;
}

const bool kCommands = [] {
    ScriptRunner::RegisterCommand("add-card", "add-card ID   (a duel card; the deck fills to 10 first; needs a game)", AddCard);
    ScriptRunner::RegisterCommand("card-result", "card-result win|lose|pin   (ends the market duel, pub wager or recruit duel in \"Card\" with that result)",
                                  CardResult);
    return true;
}();

}  // namespace
