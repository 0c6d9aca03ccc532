// Runner steps for the classic duel: cards for the duel deck, a duel ended with a chosen result,
// and read-outs of the duel under way.
#include <cstdio>
#include <string>

#include "cards/CardSceneManager.h"
#include "engine/ui/Selectable.h"
#include "port/CommonUI.h"
#include "shell/script/ExpectValues.h"

#include "cards/CardResultStep.h"
#include "data/player/UserData.h"
#include "engine/testing/Harness.h"
#include "shell/core/Grid.h"
#include "shell/scene/CardSceneInitData.h"

namespace {
using eng::testing::ScriptRunner;

// A wrong argument count, no user data or a refused card each leave a reason in e and return false
// before the harness steps.
bool AddCard(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() != 1) return e = "needs ID", false;
    if (!Grid::userData) return e = "no game", false;
    if (!Grid::userData->AddCard(c.args[0], true)) return e = "card \"" + c.args[0] + "\" was not added", false;
    c.harness.Step(1);
    return true;
}

// Ends the duel by setting HP instead of playing it out. The word becomes the player's HP against
// a fixed 32 for the enemy: win is 33 to 32, lose 31 to 32, pin 32 to 32. It is checked before the
// scene is looked at, so an unknown word leaves the duel as it was.
bool CardResult(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() != 1) return e = "needs win, lose or pin", false;
    int32_t playerHp = 0;
    if (c.args[0] == "win") playerHp = 33;
    else if (c.args[0] == "lose") playerHp = 31;
    else if (c.args[0] == "pin") playerHp = 32;
    else return e = "needs win, lose or pin, not \"" + c.args[0] + "\"", false;
    // Find goes by object name alone, so the scene name is tested first; a manager with no battle
    // type set is refused as well.
    CardSceneManager* m = c.harness.sceneName() == "Card" ? CardSceneManager::Find() : nullptr;
    if (!m || CardSceneInitData::cardBattleType == CardBattleType::NULL_)
        return e = "no duel is being played (scene \"" + c.harness.sceneName() + "\")", false;
    // The real end: the result step and its popup, then the popup's own button.
    m->EndWith(playerHp, 32);
    c.harness.Step(1);
    // Each link passes null on, so a missing popup, "back" or "Button_1" all reach the one error
    // below. EndWith has already run by then, and this failure does not undo it.
    eng::GameObject* popup = CommonUI::HasInstance() ? CommonUI::GetInstance()->PopUpWindows.get() : nullptr;
    eng::GameObject* back = popup ? popup->FindDeep("back") : nullptr;
    eng::GameObject* button = back ? back->FindDeep("Button_1") : nullptr;
    auto* b = button ? button->GetComponent<eng::Button>() : nullptr;
    if (!b) return e = "the result popup has no button", false;
    b->onClick.Invoke();
    c.harness.Step(1);
    return true;
}

// Shared by duel-state and the duel.state key, so scripts compare against these exact words. Only
// a value outside the enum reaches "?".
const char* StateName(CardState s) {
    switch (s) {
        case CardState::begin: return "begin";
        case CardState::cardselect: return "cardselect";
        case CardState::cardinfo: return "cardinfo";
        case CardState::efStart: return "efStart";
        case CardState::battle: return "battle";
        case CardState::count: return "count";
        case CardState::dust: return "dust";
    }
    return "?";
}

// Joins the ids with commas and no spaces, as in "a,b,c"; an empty hand gives an empty string.
std::string Hand(const std::vector<Card>& cards) {
    std::string out;
    for (const Card& card : cards) out += (out.empty() ? "" : ",") + card.id;
    return out;
}

bool DuelState(ScriptRunner::Context& c, std::string& e) {
    CardSceneManager* m = c.harness.sceneName() == "Card" ? CardSceneManager::Find() : nullptr;
    if (!m) return e = "no duel (scene \"" + c.harness.sceneName() + "\")", false;
    std::printf("duel: state %s, round %d, hp %d/%d, changes %d/%d, player %s, enemy %s\n", StateName(m->cardState), m->round,
                m->playerHp, m->enemyHp, m->playerHpChange, m->enemyHpChange, Hand(m->playerCards).c_str(),
                Hand(m->enemyCards).c_str());
    return true;
}

// The callback gets what follows the prefix, so "duel.hp" arrives as "hp". An unknown key or a
// missing source sets error and returns no value.
const bool kKeys = ExpectValues::RegisterFamily(
    "duel.", "duel.state|round|hp|enemyHp|wins|losses", [](const std::string& rest, std::string& error) -> std::optional<std::string> {
        // These two come from the user data, not the manager, so they can be read with no duel
        // running, for instance after the return to "Port".
        if (rest == "wins" || rest == "losses") {
            if (!Grid::userData) return error = "no game", std::nullopt;
            return std::to_string(rest == "wins" ? Grid::userData->cardWinTimes : Grid::userData->cardLoseTimes);
        }
        CardSceneManager* m = CardSceneManager::Find();
        if (!m) return error = "no duel", std::nullopt;
        if (rest == "state") return std::string(StateName(m->cardState));
        if (rest == "round") return std::to_string(m->round);
        if (rest == "hp") return std::to_string(m->playerHp);
        if (rest == "enemyHp") return std::to_string(m->enemyHp);
        return error = "no duel key \"" + rest + "\" (state, round, hp, enemyHp, wins, losses)", std::nullopt;
    });

// The lambda is called on the spot, so the registrations run while this constant is initialised.
const bool kCommands = [] {
    ScriptRunner::RegisterCommand("add-card", "add-card ID   (a duel card; the deck fills to 10 first; needs a game)", AddCard);
    ScriptRunner::RegisterCommand("card-result",
                                  "card-result win|lose|pin   (ends the duel in \"Card\" with HP 33, 31 or 32 against 32: the real "
                                  "result step and popup run, then its button goes back to \"Port\")",
                                  CardResult);
    ScriptRunner::RegisterCommand("duel-state", "duel-state   (prints the duel's state, round, HP, round changes and both hands)",
                                  DuelState);
    return true;
}();

}  // namespace
