// Runner steps and keys of the card run's results: a battle decided at once, the unlock lists the
// run-over panel's boxes fill, whether a street run is under way, and the run-over leave button.
#include <string>
#include <vector>

#include "cards/RogueLikeCardSceneManager.h"
#include "cards/TryTrainbag.h"
#include "cards/results/CardLoseUI.h"
#include "cards/results/GamePassUI.h"
#include "engine/ui/Selectable.h"
#include "data/player/UserData.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "shell/core/Grid.h"
#include "shell/script/ExpectValues.h"

namespace {
using eng::testing::ScriptRunner;

// Puts a comma between entries and none at the ends: "a" and "b" give "a,b", and an empty list
// gives an empty string, which is what a script has to expect then.
std::string Join(const std::vector<std::string>& list) {
    std::string out;
    for (const std::string& s : list) out += (out.empty() ? "" : ",") + s;
    return out;
}

// Events are written as their enum numbers, so reordering the enum changes what scripts have to
// expect.
std::string JoinEvents(const std::vector<SticalPersonEventType>& list) {
    std::string out;
    for (SticalPersonEventType t : list) out += (out.empty() ? "" : ",") + std::to_string(static_cast<int>(t));
    return out;
}

// The leave button of the open run-over or victory panel: "usable", "blocked", or "none" open.
std::string LeaveState() {
    // HasInstance is asked first, so reading this key does not ask for a panel that was never
    // opened. The casts give both entries the same pointer type, and null stays null.
    for (RunOverPanel* p : {static_cast<RunOverPanel*>(CardLoseUI::HasInstance() ? CardLoseUI::GetInstance().get() : nullptr),
                            static_cast<RunOverPanel*>(GamePassUI::HasInstance() ? GamePassUI::GetInstance().get() : nullptr)}) {
        // An instance without an open panel does not count, and the search goes on to the other
        // one.
        if (!p || !p->cardWindowsUI) continue;
        eng::GameObject* g = UIHelper::Get(p->cardWindowsUIBag, "Button3");
        auto* b = g ? g->GetComponent<eng::Button>() : nullptr;
        // A missing button reads as "blocked" too, because the player could not leave through it
        // either.
        return b && b->interactable ? "usable" : "blocked";
    }
    return "none";
}

// Decides the running battle through the manager's own Win or Lose, so the result panels open as
// after a real fight. Wrong arguments also set badScript; a wrong scene or a battle already over
// only gives an error text.
bool Finish(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() != 1 || (c.args[0] != "win" && c.args[0] != "lose")) {
        c.badScript = true;
        return e = "needs win|lose", false;
    }
    eng::Scene* scene = eng::SceneManager::GetActiveScene();
    RogueLikeCardSceneManager* m = Grid::rogueLikeCardSceneManager.get();
    if (!scene || scene->name != "RogueLikeCard" || !m) return e = "not in a card-run battle (rlcard-battle first)", false;
    // Deciding twice would run the win or loss again, with its progress and panels.
    if (m->gameOver) return e = "the battle is already decided", false;
    if (c.args[0] == "win") {
        // The HP drops first, so whatever Win reads or shows already sees a beaten enemy.
        m->curenemyHp = 0;
        m->Win();
    } else {
        m->curourHp = 0;
        m->Lose();
    }
    return true;
}

// Registration happens while this constant is initialised at program start; nothing else has to
// call it.
const bool kRegistered = [] {
    ScriptRunner::RegisterCommand("rlcard-finish", "rlcard-finish win|lose   (in a card-run battle: the losing side's HP to 0, then the battle's own win or loss, "
                                                   "which opens the result panels)",
                                  Finish);
    return true;
}();

// Wraps a getter into a reader that looks up the user data at each read, not at registration, when
// there is no game yet. Without a game it returns no value and an error.
template <class Get> ExpectValues::Reader Street(Get get) {
    return [get](std::string& error) -> std::optional<std::string> {
        if (!Grid::userData) return error = "no game", std::nullopt;
        return get(*Grid::userData);
    };
}
// The same wrapper for the trial state, which exists independently of the street run's data.
template <class Get> ExpectValues::Reader Trial(Get get) {
    return [get](std::string& error) -> std::optional<std::string> {
        if (!Grid::tryTrainbag) return error = "no trial state", std::nullopt;
        return get(*Grid::tryTrainbag);
    };
}

// The keys are chained with &&, so one refused registration leaves out the keys after it.
const bool kKeys =
    ExpectValues::Register("cardrun.unlockCards", Street([](const UserData& u) { return Join(u.lockCardIdList); })) &&
    ExpectValues::Register("cardrun.unlockWeapons", Street([](const UserData& u) { return Join(u.lockSecretWeaponIdList); })) &&
    ExpectValues::Register("cardrun.startEvents", Street([](const UserData& u) { return u.startEventList ? JoinEvents(*u.startEventList) : std::string(); })) &&
    ExpectValues::Register("cardrun.active", Street([](const UserData& u) { return std::string(u.rogueLikeCardBag ? "true" : "false"); })) &&
    ExpectValues::Register("cardrun.resultLeave", [](std::string&) -> std::optional<std::string> { return LeaveState(); }) &&
    ExpectValues::Register("trialrun.unlockCards", Trial([](const TryTrainbag& t) { return Join(t.lockCardIdList); })) &&
    ExpectValues::Register("trialrun.unlockWeapons", Trial([](const TryTrainbag& t) { return Join(t.lockSecretWeaponIdList); }));
}  // namespace
