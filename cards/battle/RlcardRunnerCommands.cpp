// Runner steps for the card-run battle: enter one as the run's NPC does, swap in the recording
// screen, wait for a state or the player's turn, play and end turns as the buttons do, autoplay to
// the end, and print the state and a hash per round so two runs with one seed can be compared.
#include <charconv>
#include <cstdio>
#include <memory>
#include <string>

#include "cards/RogueLikeCardBag.h"
#include "cards/RogueLikeCardSceneManager.h"
#include "cards/TryTrainbag.h"
#include "cards/battle/RlcardScreen.h"
#include "cards/battle/ui/CardbattleinfoUI.h"
#include "data/player/UserData.h"
#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "engine/testing/Harness.h"
#include "shell/core/Grid.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/RogueLikeCardSceneInitData.h"
#include "shell/script/ExpectValues.h"

namespace {
using eng::testing::ScriptRunner;

// A plain, non-owning pointer, null while no battle exists. The predicates in Enter, Wait and
// Autoplay call this on each test, because the manager can appear or go away while frames are
// stepped.
RogueLikeCardSceneManager* Battle() { return Grid::rogueLikeCardSceneManager.get(); }

// On failure m is null and e holds the message, so a command only has to return false. On success
// e is left alone.
bool NeedBattle(RogueLikeCardSceneManager*& m, std::string& e) {
    m = Battle();
    if (!m) e = "no card-run battle (rlcard-battle first)";
    return m != nullptr;
}

// Accepts the text only if the number fills it: for "1.5s" stof stops after 3 of 4 characters, so
// the result is false. Empty, non-numeric or out-of-range text makes stof throw, which also gives
// false. After a false result out may already have been written, so it must not be used.
bool ReadFloat(const std::string& s, float& out) {
    try {
        size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

// Stricter than ReadFloat: from_chars takes no leading space or plus sign. "5x" fails because p
// stops one character short of the end, and a number too large for int fails through ec.
bool ReadInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// Checks the arguments, fills in the scene's start data, asks for the scene and then steps frames
// until the battle has left its opening state. Nothing is changed until both arguments and the
// battle row have passed.
bool Enter(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() != 2 || (c.args[1] != "street" && c.args[1] != "trial")) {
        // badScript is set only for malformed arguments. A well-formed command that fails in play
        // sets just the message.
        c.badScript = true;
        // The comma operator assigns the message first and then returns false; the same form is
        // used for failures throughout these commands, with nullopt in Key.
        return e = "needs ENEMY street|trial", false;
    }
    const bool trial = c.args[1] == "trial";
    // The row is looked up for the chosen run, so an enemy that has a row on the street only is
    // refused for trial.
    if (!Roguelikecardbattleconf::ById(c.args[0], trial)) return e = "no battle row " + c.args[0], false;
    // The enemy and the run are handed over in static fields, so both must be set before the load
    // is asked for.
    RogueLikeCardSceneInitData::enemyId = c.args[0];
    RogueLikeCardSceneInitData::cardBattleType = trial ? RogueLikeCardBattleType::RoadTrial : RogueLikeCardBattleType::Street;
    LoadingSceneManager::LoadingScene("RogueLikeCard");
    // A manager that merely exists is not enough: it must also have moved past begingame. The
    // limit is 600 steps, which is 10 s at the 60 frames a second that Wait counts with.
    if (!c.harness.StepUntil([] { return Battle() != nullptr && Battle()->newCardState != NewCardState::begingame; }, 600))
        return e = "the battle did not start", false;
    return true;
}

bool Stub(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() != 1 || (c.args[0] != "on" && c.args[0] != "off")) {
        c.badScript = true;
        return e = "needs on|off", false;
    }
    // Each "on" installs a fresh recorder with no calls and default durations, even if one was
    // already in use; a null pointer brings the game's screen back.
    RlcardScreen::Use(c.args[0] == "on" ? std::make_shared<RecordingRlcardScreen>() : nullptr);
    return true;
}

bool Wait(ScriptRunner::Context& c, std::string& e) {
    float seconds = 0;
    if (c.args.size() != 2 || !ReadFloat(c.args[1], seconds)) {
        c.badScript = true;
        return e = "needs STATE|turn SECONDS", false;
    }
    const std::string what = c.args[0];
    const auto state = StateByName(what);
    // "turn" is a condition, not a state name, so it is let through here. Any other word must have
    // given a state, which is what makes the dereference of state below valid.
    if (what != "turn" && !state) {
        c.badScript = true;
        return e = "no state " + what, false;
    }
    // Seconds become frames at 60 a second, cut down to a whole number, plus one: 2 gives 121 and
    // 0.5 gives 31. The extra one leaves a budget of one frame when 0 is asked for.
    const int frames = static_cast<int>(seconds * 60.0f) + 1;
    const bool ok = c.harness.StepUntil(
        [&] {
            RogueLikeCardSceneManager* m = Battle();
            if (!m) return false;
            // The open input gate alone does not count as the turn's start; the energy must have
            // been refilled too, or a card could be judged against the last turn's energy.
            return what == "turn" ? m->IsCanClick() && m->PowerRefilled() : m->newCardState == *state;
        },
        frames);
    if (!ok) return e = "no " + what + " within " + c.args[1] + " s", false;
    return true;
}

// The battle and the hand slot 1..5 a command names, holding a card.
bool NeedHandCard(ScriptRunner::Context& c, std::string& e, RogueLikeCardSceneManager*& m, int& n) {
    // A slot outside 1..5 is a mistake in the script, while an empty slot within the range, tested
    // below, is an ordinary failure that depends on the battle.
    if (c.args.size() != 1 || !ReadInt(c.args[0], n) || n < 1 || n > 5) {
        c.badScript = true;
        return e = "needs a hand slot 1..5", false;
    }
    if (!NeedBattle(m, e)) return false;
    if (!m->HandSlot(n)) return e = "no card in hand slot " + c.args[0], false;
    return true;
}

bool Play(ScriptRunner::Context& c, std::string& e) {
    int n = 0;
    RogueLikeCardSceneManager* m;
    if (!NeedHandCard(c, e, m, n)) return false;
    // The manager decides whether the card may be played; its refusal becomes the command's
    // failure, and no frame is stepped.
    if (!m->PlayCardFromDetail(n)) return e = "hand card " + c.args[0] + " cannot be played now", false;
    c.harness.Step(1);
    return true;
}

bool Detail(ScriptRunner::Context& c, std::string& e) {
    int n = 0;
    RogueLikeCardSceneManager* m;
    if (!NeedHandCard(c, e, m, n)) return false;
    // Only opens the detail for the slot's card; playing it is left to a later tap or command.
    CardbattleinfoUI::GetInstance()->Init(m->HandSlot(n), n);
    c.harness.Step(1);
    return true;
}

bool EndTurn(ScriptRunner::Context& c, std::string& e) {
    RogueLikeCardSceneManager* m;
    if (!NeedBattle(m, e)) return false;
    // The gate is tested here so that a script ending the turn too early fails with a message.
    if (!m->IsCanClick()) return e = "not the player's turn", false;
    m->EndTurnByButton();
    c.harness.Step(1);
    return true;
}

bool GiveUp(ScriptRunner::Context& c, std::string& e) {
    RogueLikeCardSceneManager* m;
    if (!NeedBattle(m, e)) return false;
    // Unlike EndTurn this does not ask whether it is the player's turn, so it can be used at any
    // point of a battle.
    m->GiveUpBattle();
    c.harness.Step(1);
    return true;
}

// Each turn: every playable card, slot by slot, then the end of the turn; until the battle is decided.
bool Autoplay(ScriptRunner::Context& c, std::string& e) {
    RogueLikeCardSceneManager* m;
    if (!NeedBattle(m, e)) return false;
    // The cap keeps a battle that neither side can finish from running for ever; reaching it is
    // reported as a failure.
    for (int turns = 0; turns < 200; ++turns) {
        // The wait also ends when the battle is gone or decided, so the lines below must tell
        // those cases from a real turn. 60 * 120 is 7200 steps, or two minutes at 60 frames a
        // second.
        if (!c.harness.StepUntil([] { return !Battle() || Battle()->gameOver || (Battle()->IsCanClick() && Battle()->PowerRefilled()); }, 60 * 120))
            return e = "the battle stalled", false;
        m = Battle();
        if (!m || m->gameOver) return true;
        // The deal may still be running: wait for it before playing.
        c.harness.Wait(1.0f);
        // The battle can be decided or its scene left during the wait above, so both are tested
        // again before a card is touched.
        if (!Battle() || Battle()->gameOver) return true;
        // Whether a card can be played is asked just before its slot's turn, after the earlier
        // slots were played, so energy already spent counts. There is one pass only: a slot that
        // was refused is not tried again this turn.
        for (int slot = 1; slot <= 5; ++slot)
            if (m->HandSlot(slot) && m->CanCardBeShowOut(m->HandSlot(slot))) m->PlayCardFromDetail(slot);
        c.harness.Step(1);
        // The cards just played may have decided the battle, in which case no turn is ended.
        if (m->gameOver) return true;
        m->EndTurnByButton();
        c.harness.Step(1);
    }
    return e = "no end after 200 turns", false;
}

// Joins the ids in pile order, with "+" after an upgraded card: ids a and b, the second upgraded,
// give "a,b+". An empty pile gives an empty string.
std::string Pile(const std::vector<CardRef>& pile) {
    std::string s;
    for (const CardRef& card : pile) s += (s.empty() ? "" : ",") + card->id + (card->lvup ? "+" : "");
    return s;
}

// Joins the entries as key=value in the map's own order, for example "k=2,j=1".
std::string Buffs(const CardMap<int32_t>& map) {
    std::string s;
    for (const auto& [k, v] : map) s += (s.empty() ? "" : ",") + k + "=" + std::to_string(v);
    return s;
}

bool State(ScriptRunner::Context&, std::string& e) {
    RogueLikeCardSceneManager* m;
    if (!NeedBattle(m, e)) return false;
    std::fprintf(stdout, "rlcard: %s round %d enemy %s intent %s gameOver %s\n", StateName(m->newCardState), m->roundNum,
                 m->roguelikecardbattleconf.id.c_str(), m->rLcardenemyskillconf ? m->rLcardenemyskillconf->id.c_str() : "none",
                 m->gameOver ? "true" : "false");
    std::fprintf(stdout, "rlcard player: hp %d/%d armor %d energy %d/%d buffs [%s]\n", m->curourHp, m->ourHp, m->ourArmor, m->remainPower,
                 m->basePower, Buffs(m->ourBuff).c_str());
    std::fprintf(stdout, "rlcard enemy: hp %d/%d armor %d buffs [%s]\n", m->curenemyHp, m->enemyHp, m->enemyArmor, Buffs(m->enemyBuff).c_str());
    std::fprintf(stdout, "rlcard draw: [%s]\n", Pile(m->ourRLCardList).c_str());
    std::fprintf(stdout, "rlcard discard: [%s]\n", Pile(m->ourRLCardDropList).c_str());
    std::fprintf(stdout, "rlcard hand: [%s]\n", Pile(m->ourRoundCard).c_str());
    std::fprintf(stdout, "rlcard played: [%s]\n", Pile(m->ourBattleCard).c_str());
    return true;
}

// Prints the stored hashes first and the present one last, marked "now". Comparing the output of
// two runs line by line shows the first round where they part.
bool Digest(ScriptRunner::Context&, std::string& e) {
    RogueLikeCardSceneManager* m;
    if (!NeedBattle(m, e)) return false;
    for (const std::string& line : m->digests()) std::fprintf(stdout, "rlcard-digest %s\n", line.c_str());
    std::fprintf(stdout, "rlcard-digest now %s\n", m->StateHash().c_str());
    return true;
}

std::optional<std::string> Key(const std::string& rest, std::string& e) {
    // Answered before the battle is looked up, since this row is kept in Grid and can still be
    // read when no manager exists.
    if (rest == "lastEnemy") {
        if (!Grid::lastRoguelikecardbattleconf) return e = "no battle was entered", std::nullopt;
        return Grid::lastRoguelikecardbattleconf->id;
    }
    RogueLikeCardSceneManager* m = Battle();
    if (!m) return e = "no card-run battle", std::nullopt;
    if (rest == "state") return std::string(StateName(m->newCardState));
    if (rest == "round") return std::to_string(m->roundNum);
    if (rest == "hp") return std::to_string(m->curourHp);
    if (rest == "enemyHp") return std::to_string(m->curenemyHp);
    if (rest == "armor") return std::to_string(m->ourArmor);
    if (rest == "enemyArmor") return std::to_string(m->enemyArmor);
    if (rest == "energy") return std::to_string(m->remainPower);
    if (rest == "draw") return std::to_string(m->ourRLCardList.size());
    if (rest == "discard") return std::to_string(m->ourRLCardDropList.size());
    if (rest == "hand") return std::to_string(m->ourRoundCard.size());
    if (rest == "played") return std::to_string(m->ourBattleCard.size());
    if (rest == "intent") return m->rLcardenemyskillconf ? m->rLcardenemyskillconf->id : std::string("none");
    if (rest == "gameOver") return std::string(m->gameOver ? "true" : "false");
    // rfind with position 0 matches only at the start, so "enemyBuff.X" is not taken for "buff.".
    // Cutting off the 10 characters of "enemyBuff." leaves X for BuffByName. An unknown status is
    // an error, not a count of 0.
    for (const auto& [prefix, enemy] : {std::pair<std::string, bool>{"buff.", false}, {"enemyBuff.", true}})
        if (rest.rfind(prefix, 0) == 0) {
            const auto b = BuffByName(rest.substr(prefix.size()));
            if (!b) return e = "no status " + rest.substr(prefix.size()), std::nullopt;
            return std::to_string(m->Buff(*b, enemy));
        }
    return e = "no key rlcard." + rest, std::nullopt;
}

// Initialising this constant runs the lambda during static initialisation, which is how the
// commands get registered without a call from elsewhere. The value itself carries nothing.
const bool kRegistered = [] {
    ScriptRunner::RegisterCommand("rlcard-battle", "rlcard-battle ENEMY street|trial   (a card-run battle against ENEMY on that run, entered as the run's NPC does)", Enter);
    ScriptRunner::RegisterCommand("rlcard-stub", "rlcard-stub on|off   (the battle's screen calls go to a recording stand-in, 0.01 s each, or back to the game's panels)", Stub);
    ScriptRunner::RegisterCommand("rlcard-wait", "rlcard-wait STATE|turn SECONDS   (steps until the battle is in STATE, or the player's turn has begun: its input gate open and its energy refilled)", Wait);
    ScriptRunner::RegisterCommand("rlcard-play", "rlcard-play N   (plays hand slot N as the card detail's play button does; fails when it cannot be played)", Play);
    ScriptRunner::RegisterCommand("rlcard-detail", "rlcard-detail N   (opens the card detail of hand slot N, as a tap on the hand card does; its \"Button1\" plays the card)", Detail);
    ScriptRunner::RegisterCommand("rlcard-end-turn", "rlcard-end-turn   (the end-turn button)", EndTurn);
    ScriptRunner::RegisterCommand("rlcard-give-up", "rlcard-give-up   (the give-up box's yes)", GiveUp);
    ScriptRunner::RegisterCommand("rlcard-autoplay", "rlcard-autoplay   (each turn plays every playable hand card in slot order and ends the turn, until the battle is decided)", Autoplay);
    ScriptRunner::RegisterCommand("rlcard-state", "rlcard-state   (prints the battle: a line per side and per pile; expect-value reads it as rlcard.KEY: state, round, hp, "
                                                  "enemyHp, armor, enemyArmor, energy, draw, discard, hand, played (pile sizes), intent, gameOver, "
                                                  "buff.STATUS, enemyBuff.STATUS, and lastEnemy, the last battle's row kept after its scene)", State);
    ScriptRunner::RegisterCommand("rlcard-digest", "rlcard-digest   (prints a hash of the battle's state at each round start, and now)", Digest);
    ExpectValues::RegisterFamily("rlcard.", "rlcard.KEY",
                                 [](const std::string& rest, std::string& e) { return Key(rest, e); });
    return true;
}();
}  // namespace
