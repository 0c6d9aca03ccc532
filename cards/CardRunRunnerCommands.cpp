// Runner steps for the card run while its panels are still to come: a street or trial run made as
// the start panels make them, a port done, a card gained, any field set, and the seeded offers of
// a port drawn as the street view draws them, so a script can see that they repeat.
#include <charconv>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/RogueLikeCardBag.h"
#include "cards/TryTrainbag.h"
#include "data/player/UserData.h"
#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "data/rows/cards/RoguelikecarddropConf.h"
#include "engine/testing/Harness.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/PopBox.h"
#include "shell/script/ExpectValues.h"
#include "shell/util/MathUtil.h"

namespace {
using eng::testing::ScriptRunner;

// The run the steps act on when none is named: the one made last.
bool gTrialMode = false;
// The last result of each draw line, for --same.
std::map<std::string, std::string> gLastDraw;

// Takes the whole text or nothing: "12" and "-3" are read, while "", "+5" and "12a" are refused.
// Use out only on true, as "12a" leaves 12 in it. Callers check the range themselves.
bool ReadInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// Two items give "a,b" and an empty list gives "", which cardrun-draw turns into "none".
std::string Join(const std::vector<std::string>& v) {
    std::string out;
    for (const std::string& s : v) out += (out.empty() ? "" : ",") + s;
    return out;
}

// Both getters lend a raw pointer into shared state. A new run replaces the old one, so fetch the
// pointer anew in each step and do not keep it.
RogueLikeCardBag* StreetRun() { return Grid::userData ? Grid::userData->rogueLikeCardBag.get() : nullptr; }
RogueLikeCardBag* TrialRun() { return Grid::tryTrainbag ? Grid::tryTrainbag->rogueLikeCardBag.get() : nullptr; }

// A null result comes with e already filled, so callers can simply return false.
RogueLikeCardBag* RunOf(bool trial, std::string& e) {
    RogueLikeCardBag* bag = trial ? TrialRun() : StreetRun();
    if (!bag) e = trial ? "no trial run (cardrun-new trial first)" : "no street run (cardrun-new street first)";
    return bag;
}

// Returns a reference, so the empty fallback is static and outlives the call.
const std::vector<std::string>& UnlocksOf(bool trial) {
    static const std::vector<std::string> kNone;
    if (trial) return Grid::tryTrainbag ? Grid::tryTrainbag->lockCardIdList : kNone;
    return Grid::userData ? Grid::userData->lockCardIdList : kNone;
}

// The form "return e = text, false" used by these steps stores the message and then yields false
// through the comma operator.
bool New(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() != 1 || (c.args[0] != "street" && c.args[0] != "trial")) return e = "needs street or trial", false;
    if (c.args[0] == "street") {
        if (!Grid::userData) return e = "no game (new-game first)", false;
        auto bag = std::make_shared<RogueLikeCardBag>();
        // The run is built aside and installed only once Init succeeds, so a failure leaves the
        // former run, the battle count and gTrialMode as they were.
        if (!bag->Init(false)) return e = "the run was not made (see the log)", false;
        Grid::userData->rogueLikeCardBag = std::move(bag);
        // The battle count is kept in the player data, outside the run, so a fresh run has to
        // reset it separately.
        Grid::userData->cardBattleNum = 0;
        gTrialMode = false;
    } else {
        // Success is judged by whether a trial run exists afterwards, since nothing is read back
        // from the call itself.
        Grid::TryTrainLoadInit();
        if (!TrialRun()) return e = "the trial run was not made (see the log)", false;
        gTrialMode = true;
    }
    c.harness.Step(1);
    return true;
}

// [street|trial] first, else the run made last.
bool TakeMode(std::vector<std::string>& args, bool& trial) {
    // The mode word is removed from args, so callers count and index only their own arguments:
    // "trial P1 rank" leaves P1 at index 0. The list is changed in place, which is why callers
    // hand in a copy of c.args.
    trial = gTrialMode;
    if (!args.empty() && (args[0] == "street" || args[0] == "trial")) {
        trial = args[0] == "trial";
        args.erase(args.begin());
        return true;
    }
    return false;
}

bool Done(ScriptRunner::Context& c, std::string& e) {
    std::vector<std::string> args = c.args;
    bool trial = false;
    TakeMode(args, trial);
    if (args.size() != 1) return e = "needs [street|trial] PORT|#N", false;
    RogueLikeCardBag* bag = RunOf(trial, e);
    if (!bag) return false;
    // #N: the N-th port the trial map shows, for scripts that cannot know the drawn ports.
    if (args[0].size() > 1 && args[0][0] == '#') {
        int n = 0;
        // Shown ports are numbered from 1, so "#2" reads entry 1 of curExecuteEvent. The trial
        // test comes first because only then has RunOf shown that tryTrainbag exists.
        if (!trial || !ReadInt(args[0].substr(1), n) || n < 1 || n > static_cast<int>(Grid::tryTrainbag->curExecuteEvent.size()))
            return e = "\"" + args[0] + "\" names no shown port of the trial", false;
        args[0] = Grid::tryTrainbag->curExecuteEvent[n - 1];
    }
    // A port without an entry fails the step here, so a misspelt name in a script does not pass as
    // a finished port.
    if (!bag->eventDic.contains(args[0])) return e = "port \"" + args[0] + "\" holds nothing in this run", false;
    // A trial's port is finished through TryTrainbag, the owner of the run and of the shown ports,
    // while a street port goes straight to the bag.
    if (trial) Grid::tryTrainbag->PortRemoveEvent(args[0]);
    else bag->PortRemoveEvent(args[0]);
    c.harness.Step(1);
    return true;
}

bool Gain(ScriptRunner::Context& c, std::string& e) {
    std::vector<std::string> args = c.args;
    bool trial = false;
    TakeMode(args, trial);
    // After this check a second argument can only be "lv", so args.size() == 2 serves below as the
    // levelled flag.
    if (args.empty() || args.size() > 2 || (args.size() == 2 && args[1] != "lv")) return e = "needs [street|trial] CARD [lv]", false;
    RogueLikeCardBag* bag = RunOf(trial, e);
    if (!bag) return false;
    // The row is looked up with the same id and level before the card is made, because the toast
    // below reads the card's conf.
    if (!RogueLikeCardConf::ById(args[0], args.size() == 2)) return e = "card \"" + args[0] + "\" reads no row", false;
    auto card = std::make_shared<RogueLikeCard>(args[0], args.size() == 2);
    if (!bag->GetNewCard(card)) return e = "the deck is full", false;
    // Comes after GetNewCard so that a refused card raises no toast. The row's own level, not the
    // argument, picks the message.
    PopBox::GetInstance()->PopMessage(card->GetConf().IsLevelled() ? "25" : "23", args[0], 0);
    c.harness.Step(1);
    return true;
}

// The field is written only after the whole value has been read, so a bad value leaves it alone.
// Negative numbers are accepted, and no field is checked against another, such as curhp against
// hp.
bool SetCounter(int32_t& field, const std::string& v, std::string& e) {
    int n = 0;
    if (!ReadInt(v, n)) return e = "VALUE must be a whole number", false;
    field = n;
    return true;
}

bool Set(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() != 2) return e = "needs FIELD VALUE", false;
    std::string field = c.args[0];
    const std::string& value = c.args[1];
    // The prefix alone picks the target: "trial.hp" becomes hp of the trial, while plain "hp"
    // means the street run even if a trial was made last. gTrialMode is not consulted here.
    const bool trial = field.rfind("trial.", 0) == 0;
    if (trial) field = field.substr(6);
    if (trial && !Grid::tryTrainbag) return e = "no trial state (cardrun-new trial first)", false;
    if (!trial && !Grid::userData) return e = "no game (new-game first)", false;
    // The counters and start events live beside the run.
    if (field == "trainNum" || field == "topTrainNum" || field == "tryTrainNum" || field == "cardBattleNum") {
        // The last link of each chain takes whatever is left, which is cardBattleNum only because
        // the condition above admits just four names. A further counter needs its own link in both
        // chains, or it would write to cardBattleNum.
        int32_t* f = nullptr;
        if (trial) {
            TryTrainbag& t = *Grid::tryTrainbag;
            f = field == "trainNum" ? &t.trainNum : field == "topTrainNum" ? &t.topTrainNum : field == "tryTrainNum" ? &t.tryTrainNum : &t.cardBattleNum;
        } else {
            UserData& u = *Grid::userData;
            f = field == "trainNum" ? &u.trainNum : field == "topTrainNum" ? &u.topTrainNum : field == "tryTrainNum" ? &u.tryTrainNum : &u.cardBattleNum;
        }
        return SetCounter(*f, value, e);
    }
    if (field == "startEventList") {
        // Collected apart from the stored list, so one bad entry in "1,4,x" leaves the old list
        // untouched.
        std::vector<SticalPersonEventType> kinds;
        for (const std::string& s : rows::SplitComma(value)) {
            int n = 0;
            // The range must be checked before the cast below, which accepts any number.
            if (!ReadInt(s, n) || n < 1 || n > 16) return e = "\"" + s + "\" is no event kind (1 to 16)", false;
            kinds.push_back(static_cast<SticalPersonEventType>(n));
        }
        if (trial) Grid::tryTrainbag->startEventList = kinds;
        else Grid::userData->startEventList = kinds;
        return true;
    }
    // The fields from here on belong to the run itself, so they need one; those above can be set
    // without it.
    RogueLikeCardBag* bag = RunOf(trial, e);
    if (!bag) return false;
    if (field == "curhp") return SetCounter(bag->curhp, value, e);
    if (field == "hp") return SetCounter(bag->hp, value, e);
    if (field == "agile") return SetCounter(bag->agile, value, e);
    if (field == "power") return SetCounter(bag->power, value, e);
    if (field == "weapons") {
        // The value replaces the whole list and does not add to it; "none" leaves it empty.
        bag->SecretWeaponList.clear();
        if (value != "none")
            for (const std::string& id : rows::SplitComma(value)) bag->AddSecretWeapon(id);
        return true;
    }
    // Names the argument as typed, because field has lost its "trial." prefix by now.
    return e = "unknown FIELD \"" + c.args[0] + "\" (curhp, hp, agile, power, weapons, startEventList, trainNum, topTrainNum, "
               "tryTrainNum, cardBattleNum; trial.FIELD for the trial)",
           false;
}

bool Draw(ScriptRunner::Context& c, std::string& e) {
    std::vector<std::string> args = c.args;
    // The flag counts only as the last argument. It is taken off first so that it affects neither
    // the argument counts nor the key the result is stored under.
    const bool same = !args.empty() && args.back() == "--same";
    if (same) args.pop_back();
    bool trial = false;
    TakeMode(args, trial);
    // This is only the lower bound for a port and a kind; each branch below checks its own exact
    // count, and a mismatch ends in the final else.
    if (args.size() < 2) return e = "needs PORT rank|card R|weapon AREA|level|point|reward ENEMY N [--same]", false;
    RogueLikeCardBag* bag = RunOf(trial, e);
    if (!bag) return false;
    const std::string& port = args[0];
    const std::string& what = args[1];
    auto seed = bag->SeedOf(port);
    // A port without a seed is refused before the generator is touched.
    if (!seed) return e = "port \"" + port + "\" has no seed in this run", false;
    // As the street view does: the port's seed made current, then a clock draw restarts it.
    MathUtil::InitSeedFixation(*seed);
    MathUtil::ChangeSeed();
    const std::string place = RogueLikeCardBag::AreaOfPort(port);
    std::string result;
    if (what == "rank" && args.size() == 2) {
        auto drop = RoguelikecarddropConf::GetEnemyDrop(2, place);
        if (!drop) return e = "no drop row of cdtype 2 for area \"" + place + "\"", false;
        // No rank becomes an empty result, which is a valid outcome and not an error.
        result = drop->GetRandomRank(port, *bag).value_or("");
    } else if (what == "card" && args.size() == 3) {
        result = bag->GetCardByRank(args[2], UnlocksOf(trial), port);
    } else if (what == "weapon" && args.size() == 3) {
        // RunOf has found the chosen run, so the object that owns it exists and can be
        // dereferenced here.
        const auto& locks = trial ? Grid::tryTrainbag->lockSecretWeaponIdList : Grid::userData->lockSecretWeaponIdList;
        result = bag->GetWeapon(args[2], locks, port, trial ? RogueLikeCardBattleType::RoadTrial : RogueLikeCardBattleType::Street);
    } else if (what == "level" && args.size() == 2) {
        // The deck may hold several cards with one id, so the card is printed with its position,
        // found by comparing pointers. The fourth card, with id c7, prints as c7#3.
        auto card = bag->GetLevelCard(port);
        if (card) {
            size_t at = 0;
            while (at < bag->cardBag.size() && bag->cardBag[at] != card) ++at;
            result = card->id + "#" + std::to_string(at);
        }
    } else if (what == "point" && args.size() == 2) {
        result = std::to_string(bag->GetRankAddPoint(port));
    } else if (what == "reward" && args.size() == 4) {
        int n = 0;
        // Zero is allowed and is passed on as it is.
        if (!ReadInt(args[3], n) || n < 0) return e = "N must be a whole number of 0 or more", false;
        auto enemy = Roguelikecardbattleconf::ById(args[2], false);
        if (!enemy) return e = "enemy \"" + args[2] + "\" reads no row", false;
        std::vector<std::string> ids;
        for (const RogueLikeCardConf& row : enemy->GetDropCard(n, *bag, UnlocksOf(trial), port, port, place))
            ids.push_back(row.id + (row.IsLevelled() ? "+" : ""));
        result = Join(ids);
    } else {
        return e = "needs PORT rank|card R|weapon AREA|level|point|reward ENEMY N [--same]", false;
    }
    // Drawing nothing is stored under a visible word, so that --same can compare this outcome as
    // well.
    if (result.empty()) result = "none";
    // The mode leads the key to keep equal street and trial lines apart. It is the resolved mode,
    // so a line that names "street" shares its key with one that relies on the default.
    std::string key = (trial ? "trial " : "street ") + Join(args);
    std::string line;
    for (const std::string& a : args) line += (line.empty() ? "" : " ") + a;
    std::fprintf(stdout, "cardrun-draw %s: %s\n", line.c_str(), result.c_str());
    // Flushed at once, since redirected output is otherwise held back in a buffer.
    std::fflush(stdout);
    if (same) {
        auto it = gLastDraw.find(key);
        // There must be an earlier result, so the first draw of a line has to be made without
        // --same.
        if (it == gLastDraw.end()) return e = "no earlier draw of this line to compare with", false;
        // Returns before the store below, so after a mismatch the earlier result remains the one
        // to compare with. Without --same a new result simply replaces it.
        if (it->second != result) return e = "drew " + result + ", earlier " + it->second, false;
    }
    gLastDraw[key] = result;
    return true;
}

// The "+" comes from the card's own lvup flag, so two copies of one id can read "c7,c7+".
std::string Cards(const RogueLikeCardBag& bag) {
    std::vector<std::string> ids;
    for (const auto& card : bag.cardBag) ids.push_back(card->id + (card->lvup ? "+" : ""));
    return Join(ids);
}
std::string Weapons(const RogueLikeCardBag& bag) {
    std::vector<std::string> ids;
    for (const auto& w : bag.SecretWeaponList) ids.push_back(w->id);
    return Join(ids);
}

// Builds one line such as "hp 30/50 agile 2 power 1 deck 8 weapons [w1,w2] done [p1] ports p2=e1".
// Current HP comes before the maximum.
std::string Describe(const RogueLikeCardBag& bag) {
    std::string out = "hp " + std::to_string(bag.curhp) + "/" + std::to_string(bag.hp) + " agile " + std::to_string(bag.agile) +
                      " power " + std::to_string(bag.power) + " deck " + std::to_string(bag.cardBag.size()) + " weapons [" +
                      Weapons(bag) + "] done [" + Join(bag.RemoveEventPortList) + "] ports";
    for (const auto& [port, what] : bag.eventDic) out += " " + port + "=" + what;
    return out;
}

bool State(ScriptRunner::Context& c, std::string& e) {
    if (!c.args.empty()) return e = "takes no arguments", false;
    const RogueLikeCardBag* street = StreetRun();
    // A missing run prints "none" and does not fail, so the step works at any time. The temporary
    // string lives until the end of the statement, which keeps c_str() valid for the call.
    std::fprintf(stdout, "cardrun street: %s\n", street ? Describe(*street).c_str() : "none");
    // The trial state can exist without a run, so the run is tested separately at the end of its
    // line.
    if (const TryTrainbag* t = Grid::tryTrainbag.get()) {
        std::fprintf(stdout, "cardrun trial: area %s shown [%s] train %d/%d tries %d battles %d run %s\n", t->curAreaId.c_str(),
                     Join(t->curExecuteEvent).c_str(), t->trainNum, t->topTrainNum, t->tryTrainNum, t->cardBattleNum,
                     t->rogueLikeCardBag ? Describe(*t->rogueLikeCardBag).c_str() : "none");
    } else {
        std::fprintf(stdout, "cardrun trial: none\n");
    }
    std::fflush(stdout);
    return true;
}

// Answers a key from the run, or returns nullopt with error set for an unknown one. Numbers come
// back as text, and lists are joined with commas.
std::optional<std::string> BagValue(const RogueLikeCardBag& bag, const std::string& rest, std::string& error) {
    if (rest == "hp") return std::to_string(bag.hp);
    if (rest == "curhp") return std::to_string(bag.curhp);
    if (rest == "agile") return std::to_string(bag.agile);
    if (rest == "power") return std::to_string(bag.power);
    if (rest == "deck") return std::to_string(bag.cardBag.size());
    if (rest == "cards") return Cards(bag);
    if (rest == "weapons") return Weapons(bag);
    if (rest == "done") return Join(bag.RemoveEventPortList);
    if (rest == "done.count") return std::to_string(bag.RemoveEventPortList.size());
    // The port name follows the six characters of the prefix: "event.P1" looks up P1. A port that
    // holds nothing reads "none" and is no error, so a script can expect exactly that.
    if (rest.rfind("event.", 0) == 0) {
        const std::string* what = bag.eventDic.get(rest.substr(6));
        return what ? *what : std::string("none");
    }
    if (rest.rfind("area.", 0) == 0) return Join(bag.GetPortByArea(rest.substr(5)));
    error = "unknown key";
    return std::nullopt;
}

// Shared by both key families. A nullopt here means only that the key is no counter; error stays
// unset because the caller goes on to the run's own keys.
std::optional<std::string> Counter(const std::string& rest, int32_t train, int32_t top, int32_t tries, int32_t battles) {
    if (rest == "trainNum") return std::to_string(train);
    if (rest == "topTrainNum") return std::to_string(top);
    if (rest == "tryTrainNum") return std::to_string(tries);
    if (rest == "cardBattleNum") return std::to_string(battles);
    return std::nullopt;
}

// The steps register themselves while statics are initialised, so the constant's value is not
// needed afterwards. Each help text has to be kept in line with the checks in its step.
const bool kRegistered = [] {
    ScriptRunner::RegisterCommand("cardrun-new", "cardrun-new street|trial   (a new card run: the street run in the player state, "
                                                 "or a fresh trial run; later steps act on it)",
                                  New);
    ScriptRunner::RegisterCommand("cardrun-done", "cardrun-done [street|trial] PORT|#N   (the port's event or battle done; #N: the trial's N-th shown port)", Done);
    ScriptRunner::RegisterCommand("cardrun-gain", "cardrun-gain [street|trial] CARD [lv]   (a card into the deck, with its toast)",
                                  Gain);
    ScriptRunner::RegisterCommand("cardrun-set", "cardrun-set FIELD VALUE   (curhp, hp, agile, power, weapons ID,ID|none, "
                                                 "startEventList N,N, trainNum, topTrainNum, tryTrainNum, cardBattleNum; "
                                                 "trial.FIELD for the trial)",
                                  Set);
    ScriptRunner::RegisterCommand("cardrun-draw", "cardrun-draw [street|trial] PORT rank|card R|weapon AREA|level|point|reward "
                                                  "ENEMY N [--same]   (the port's sequence restarted as the street view does, "
                                                  "one offer drawn and printed; --same fails when it differs from the last "
                                                  "identical draw)",
                                  Draw);
    ScriptRunner::RegisterCommand("cardrun-state", "cardrun-state   (prints the street run and the trial state; expect-value reads them as cardrun.FIELD and "
                                                   "trialrun.FIELD: hp, curhp, agile, power, deck, cards, weapons, done, "
                                                   "done.count, event.PORT, area.AREA, trainNum, topTrainNum, tryTrainNum, "
                                                   "cardBattleNum; the trial also area, shown, shown.count)", State);
    return true;
}();

// The two registrations are joined by &&, so the trial family is registered only if the first call
// returned true.
const bool kKeys =
    ExpectValues::RegisterFamily("cardrun.", "cardrun.FIELD",
                                 [](const std::string& rest, std::string& error) -> std::optional<std::string> {
                                     // The lambda states its return type because its branches
                                     // return strings, optionals and nullopt.
                                     if (!Grid::userData) return error = "no game", std::nullopt;
                                     const UserData& u = *Grid::userData;
                                     // The counters are tried before the run is required, so they
                                     // can be read while no street run exists.
                                     if (auto n = Counter(rest, u.trainNum, u.topTrainNum, u.tryTrainNum, u.cardBattleNum)) return n;
                                     if (!u.rogueLikeCardBag) return error = "no street run", std::nullopt;
                                     return BagValue(*u.rogueLikeCardBag, rest, error);
                                 }) &&
    ExpectValues::RegisterFamily("trialrun.", "trialrun.FIELD",
                                 [](const std::string& rest, std::string& error) -> std::optional<std::string> {
                                     if (!Grid::tryTrainbag) return error = "no trial state", std::nullopt;
                                     const TryTrainbag& t = *Grid::tryTrainbag;
                                     // These keys and the counters belong to the trial state, so
                                     // they too are answered before a run is asked for.
                                     if (rest == "area") return t.curAreaId;
                                     if (rest == "shown") return Join(t.curExecuteEvent);
                                     if (rest == "shown.count") return std::to_string(t.curExecuteEvent.size());
                                     if (auto n = Counter(rest, t.trainNum, t.topTrainNum, t.tryTrainNum, t.cardBattleNum)) return n;
                                     if (!t.rogueLikeCardBag) return error = "no trial run", std::nullopt;
                                     // Whatever is left is a key of the run, and an unknown one
                                     // gets its error there.
                                     return BagValue(*t.rogueLikeCardBag, rest, error);
                                 });

}  // namespace
