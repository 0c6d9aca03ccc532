// Runner steps for the sea battle: start one (from a fleet row as a sea starter does, or the test
// battle), read every ship and the shots in flight, wait for a state, and a digest of it all that
// two runs of one seed must print alike.
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "battle/BattleSceneManager.h"
#include "battle/camera/BattleCameraFlow.h"
#include "battle/projectiles/BulletBase.h"
#include "battle/skills/BattleSkillUI.h"
#include "battle/skills/SkillController.h"
#include "battle/ship/BattleShipController.h"
#include "data/player/UserData.h"
#include "data/rows/npc/Kfleet.h"
#include "data/rows/npc/MonsterConf.h"
#include "data/rows/npc/Pfleet.h"
#include "data/rows/npc/Tfleet.h"
#include "data/rows/npc/Wfleet.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "explore/fleets/NpcBattleStart.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Grid.h"
#include "shell/scene/BattleSceneInitData.h"
#include "engine/time/Time.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/script/ExpectValues.h"
#include "story/TaskBag.h"

namespace {
using eng::testing::ScriptRunner;

// The spellings battle-start accepts for KIND. The lookup is exact, case included, and a kind
// without an entry here can't be started by a script.
const std::map<std::string, NpcTypeName_TypeId> kKinds = {
    {"none", NpcTypeName_TypeId::none},
    {"pirateFleet", NpcTypeName_TypeId::pirateFleet},
    {"merchantFleet", NpcTypeName_TypeId::merchantFleet},
    {"warFleet", NpcTypeName_TypeId::warFleet},
    {"royalFleet", NpcTypeName_TypeId::royalFleet},
    {"monster", NpcTypeName_TypeId::monster},
    {"gift", NpcTypeName_TypeId::gift},
    {"portFleet", NpcTypeName_TypeId::portFleet},
    {"hfleet", NpcTypeName_TypeId::hfleet},
    {"treasurement", NpcTypeName_TypeId::treasurement},
    {"attackPortFleet", NpcTypeName_TypeId::attackPortFleet},
    {"bFleet", NpcTypeName_TypeId::bFleet},
};

// Reads one table row into the fleet class that belongs to the table. Null means failure, with the
// reason in e. The row is looked up before the table name is checked, so an unsupported table is
// named as such only when the lookup finds a row in it.
std::shared_ptr<Npcfleet> FleetOf(const std::string& table, const std::string& id, std::string& e) {
    JsonDataManager::Table row = JsonDataManager::getDataById(table, id);
    // The comma sets the message and then yields null, so one return does both; the commands below
    // do the same with false.
    if (!row) return e = "no row \"" + id + "\" in table \"" + table + "\"", nullptr;
    // Each branch makes a shared object of the concrete class, so nothing of the derived fleet is
    // sliced off behind the base pointer.
    std::shared_ptr<Npcfleet> fleet;
    if (table == Pfleet::kTable || table == Pfleet::kMerchantTable) {
        if (auto f = Pfleet::ByRow(*row, table)) fleet = std::make_shared<Pfleet>(*f);
    } else if (table == "kfleet") {
        if (auto f = Kfleet::ByRow(*row)) fleet = std::make_shared<Kfleet>(*f);
    } else if (table == "tfleet") {
        if (auto f = Tfleet::ByRow(*row)) fleet = std::make_shared<Tfleet>(*f);
    } else if (table == "wfleet") {
        if (auto f = Wfleet::ByRow(*row)) fleet = std::make_shared<Wfleet>(*f);
    } else if (table == MonsterConf::kTable) {
        MonsterConf m;
        if (m.InitMonsterConf(*row)) fleet = std::make_shared<MonsterConf>(m);
    } else {
        return e = "TABLE must be pfleet, mfleet, kfleet, tfleet, wfleet or monster", nullptr;
    }
    if (!fleet) e = "row \"" + id + "\" of \"" + table + "\" does not read";
    return fleet;
}

// Won fights the task book counted.
struct Kills {
    int pirate = 0, mfleet = 0, monster = 0;
};
// The counts run for the whole process: battle-start doesn't reset them, so a second battle adds
// to the first.
Kills g_kills;

// Beside the task book's own counters, never in their place.
void CountKills() {
    // Assigned, not appended: a repeated battle-start installs the same hook again and no win is
    // counted twice. Kinds other than these three are ignored, and before the first battle-start
    // nothing is counted here.
    TaskBag::killCounted = [](NpcTypeName_TypeId kind) {
        if (kind == NpcTypeName_TypeId::pirateFleet) ++g_kills.pirate;
        else if (kind == NpcTypeName_TypeId::merchantFleet) ++g_kills.mfleet;
        else if (kind == NpcTypeName_TypeId::monster) ++g_kills.monster;
    };
}

// Gives "none" when the battle has no camera flow, and "?" for a mode that matches none of the
// cases.
const char* CameraMode(const BattleSceneManager& m) {
    const BattleCameraFlow* cam = m.battleCameraFlow.get();
    if (!cam) return "none";
    switch (cam->observeModel) {
        case ObserveModel::lookDown: return "lookDown";
        case ObserveModel::ZoomInShip: return "ZoomInShip";
        case ObserveModel::ZoomInShipAmazing: return "ZoomInShipAmazing";
    }
    return "?";
}

// Shared by both forms of battle-start. Loading takes several steps, so the harness runs until the
// scene name matches or the limit of 1200 is used up. The two further steps let the new scene run
// before the next script line looks at it.
bool WaitForBattle(ScriptRunner::Context& c, std::string& e) {
    if (!c.harness.StepUntil([&c] { return c.harness.sceneName() == BattleSceneManager::kSceneName; }, 1200))
        return e = "the Battle scene did not start", false;
    c.harness.Step(2);
    return true;
}

// The counter is hooked up before either path, so a win in this battle is already counted. The row
// form builds the fleet, gives it to NpcBattleStart and then waits for the scene just as the test
// form does.
bool BattleStart(ScriptRunner::Context& c, std::string& e) {
    CountKills();
    if (c.args.size() == 1 && c.args[0] == "test") {
        // Opened directly, as a developer does: the battle runs its test set-up.
        LoadingSceneInitData::nextSceneName.clear();
        eng::SceneManager::LoadScene(BattleSceneManager::kSceneName);
        return WaitForBattle(c, e);
    }
    // The argument count and KIND are checked before the game is set up, so a mistyped step
    // doesn't create a player.
    if (c.args.size() < 3 || c.args.size() > 4) return e = "needs TABLE ID KIND [KEY], or test", false;
    auto kind = kKinds.find(c.args[2]);
    if (kind == kKinds.end()) return e = "unknown KIND " + c.args[2], false;
    // Only when there is no player yet; otherwise what earlier script steps did to the fleet would
    // be lost.
    if (!Grid::userData) Grid::GameStartInit();
    std::shared_ptr<Npcfleet> fleet = FleetOf(c.args[0], c.args[1], e);
    if (!fleet) return false;
    // Left without a value when KEY is omitted, which keeps "no key" apart from an empty one.
    std::optional<std::string> key;
    if (c.args.size() == 4) key = c.args[3];
    if (!NpcBattleStart::Start(kind->second, fleet, key, std::nullopt, e)) return false;
    return WaitForBattle(c, e);
}

// Null means no battle, with the message already in e, so a command can simply return false.
BattleSceneManager* Manager(std::string& e) {
    BattleSceneManager* m = Grid::battleSceneManager.get();
    if (!m) e = "no battle is running";
    return m;
}

// Three fixed decimals give values one form in the read-out: 1.5 prints as 1.500 and 1.23456 as
// 1.235.
std::string Fixed(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

// The read-out of battle-state: a line per ship, then the live shots by kind.
std::string StateText(BattleSceneManager& m) {
    // battle-digest hashes this same text, so a change to its wording, order or precision changes
    // the digests as well.
    std::string out;
    for (BattleShipController* s : m.AllShips()) {
        const eng::Vec3 p = s->transform()->position();
        out += std::string("ship ") + (s->m_troopTypeId == TroopTypeName_TypeId::player ? "us" : "enemy") + " " +
               std::to_string(s->index) + " slot=" + std::to_string(s->posIndex) + " id=" + s->shipId +
               " state=" + battle::StateName(s->m_state) + " hull=" + std::to_string(s->m_hp) + "/" +
               std::to_string(s->m_maxHp) + " crew=" + std::to_string(s->m_sailorNum) + "/" +
               std::to_string(s->m_maxSailorNum) + " shield=" + std::to_string(s->m_shieldNum) +
               " armour=" + std::to_string(s->m_armorNum) + " power=" + std::to_string(s->m_longDistAtkPower) + "/" +
               std::to_string(s->m_shortDistAtkPower) + " range=" + std::to_string(s->m_longDistAtkRange) + " speed=" + std::to_string(s->m_speed) + "/" +
               std::to_string(s->m_orSpeed) + " pos=" + Fixed(p.x) + "," + Fixed(p.y) + "\n";
    }
    out += std::string("camera ") + CameraMode(m) + "\n";
    // Without a skill controller the whole line is left out. HasInstance is asked before
    // GetInstance, so a read-out doesn't reach for a skill UI that isn't there; hide then prints
    // 0.
    if (const SkillController* k = m.GetComponent<SkillController>())
        out += "skills gauge=" + Fixed(k->value) + " enemy=" + Fixed(k->enemyValue) + " hide=" +
               (BattleSkillUI::HasInstance() && BattleSkillUI::GetInstance()->hide ? "1" : "0") + "\n";
    // An ordered map, so the kinds print by name and not in the order the shots were fired.
    std::map<std::string, int> shots;
    auto count = [&shots](const eng::GameObject& parent) {
        for (const auto& child : parent.children()) {
            // A shot counts while it is active and neither exploded nor being destroyed. Only
            // direct children are looked at, so shots hanging from a ship need the second pass
            // below.
            if (!child->activeInHierarchy()) continue;
            BulletBase* b = child->GetComponent<BulletBase>();
            if (b && !b->inDestroy && !b->exploded) ++shots[child->name];
        }
    };
    count(*m.gameObject());
    // A cyclone rides its ship.
    for (BattleShipController* s : m.AllShips()) count(*s->gameObject());
    out += "shots";
    if (shots.empty()) out += " none";
    for (const auto& [kind, n] : shots) out += " " + kind + "=" + std::to_string(n);
    return out + "\n";
}

// The FNV-1a step: xor in a byte, then multiply by the 64-bit prime, letting the product wrap. The
// running hash is passed in and returned, so calls can be chained, and the order of the data
// matters.
uint64_t Fnv(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// Serves battle-wait gauge N SECONDS; the caller has already made sure of three arguments, which
// the indexing here relies on.
bool WaitForGauge(ScriptRunner::Context& c, std::string& e) {
    char* end = nullptr;
    const double want = std::strtod(c.args[1].c_str(), &end);
    // strtod stops at the first character it can't use, so "5x" leaves end on the x and is
    // refused. An empty string leaves end on the terminator and would pass as 0, hence its own
    // test.
    if (c.args[1].empty() || *end) return e = "N must be a number", false;
    const double seconds = std::strtod(c.args[2].c_str(), &end);
    if (c.args[2].empty() || *end || seconds < 0) return e = "SECONDS must be a number", false;
    // Measured in unscaled time, so neither the battle's speed setting nor a pause stretches the
    // limit.
    const double until = eng::Time::unscaledTime() + seconds;
    auto gauge = [] {
        // Fetched anew on each call, because a step may end the battle. Without a battle or a
        // controller the gauge reads -1, below any N from 0 up, so the wait goes on to its time
        // limit.
        BattleSceneManager* m = Grid::battleSceneManager.get();
        const SkillController* k = m ? m->GetComponent<SkillController>() : nullptr;
        return k ? static_cast<double>(k->value) : -1.0;
    };
    while (gauge() < want) {
        // The gauge is read before the clock and the clock before the step, so with SECONDS 0 the
        // present value is judged without running a frame.
        if (eng::Time::unscaledTime() >= until)
            return e = "the skill gauge stayed at " + Fixed(gauge()) + ", below " + c.args[1], false;
        c.harness.Step(1);
    }
    return true;
}

// The lambda runs while this file's statics are initialised, which puts the commands in the
// runner's list without a call from elsewhere. The constant exists only to trigger it.
const bool kRegistered = [] {
    ScriptRunner::RegisterCommand(
        "battle-start",
        "battle-start TABLE ID KIND [KEY] | battle-start test   (a battle against a fleet row of pfleet, mfleet, kfleet, "
        "tfleet, wfleet or monster, or the test battle)",
        BattleStart);
    ScriptRunner::RegisterCommand("battle-state", "battle-state   (every ship and the shots in flight)",
                                  [](ScriptRunner::Context&, std::string& e) {
                                      BattleSceneManager* m = Manager(e);
                                      if (!m) return false;
                                      std::fputs(StateText(*m).c_str(), stdout);
                                      // stdout may be buffered when it goes to a pipe or file;
                                      // flushing puts the read-out there before the script goes
                                      // on.
                                      std::fflush(stdout);
                                      return true;
                                  });
    ScriptRunner::RegisterCommand(
        "battle-wait",
        "battle-wait STATE SECONDS | battle-wait gauge N SECONDS   (steps until some ship is in that state, or the "
        "player's skill gauge reaches N)",
        [](ScriptRunner::Context& c, std::string& e) {
            // The gauge form has three arguments, so it must be picked out before the test for
            // exactly two.
            if (c.args.size() == 3 && c.args[0] == "gauge") return WaitForGauge(c, e);
            if (c.args.size() != 2) return e = "needs STATE SECONDS, or gauge N SECONDS", false;
            std::optional<ShipState> want;
            // Finds the state by asking StateName for each value from 0 to 7, which saves a second
            // table of names. A state numbered 8 or more would stay unknown until this limit is
            // raised.
            for (int i = 0; i <= 7; ++i)
                if (c.args[0] == battle::StateName(static_cast<ShipState>(i))) want = static_cast<ShipState>(i);
            if (!want) return e = "unknown STATE " + c.args[0], false;
            char* end = nullptr;
            const double seconds = std::strtod(c.args[1].c_str(), &end);
            if (c.args[1].empty() || *end || seconds < 0) return e = "SECONDS must be a number", false;
            const double until = eng::Time::unscaledTime() + seconds;
            auto reached = [&] {
                BattleSceneManager* m = Grid::battleSceneManager.get();
                // No battle counts as not reached, not as an error, so the wait keeps stepping
                // until its time is up.
                if (!m) return false;
                // One ship in the wanted state is enough, whichever side it is on.
                for (BattleShipController* s : m->AllShips())
                    if (s->m_state == *want) return true;
                return false;
            };
            while (!reached()) {
                if (eng::Time::unscaledTime() >= until) return e = "no ship reached " + c.args[0], false;
                c.harness.Step(1);
            }
            return true;
        });
    ScriptRunner::RegisterCommand("battle-digest", "battle-digest   (a hash of battle-state and the exact positions)",
                                  [](ScriptRunner::Context&, std::string& e) {
                                      BattleSceneManager* m = Manager(e);
                                      if (!m) return false;
                                      const std::string text = StateText(*m);
                                      // The text goes in first, with positions rounded to three
                                      // decimals. The loop then adds the bytes of x and y for each
                                      // active child of the manager, so a drift of 0.0001 that the
                                      // text may hide still changes the digest.
                                      uint64_t h = Fnv(1469598103934665603ull, text.data(), text.size());
                                      for (const auto& child : m->gameObject()->children()) {
                                          if (!child->activeInHierarchy()) continue;
                                          const eng::Vec3 p = child->transform()->position();
                                          h = Fnv(h, &p.x, sizeof p.x);
                                          h = Fnv(h, &p.y, sizeof p.y);
                                      }
                                      // Padded with zeros to 16 hex digits, so digests of two runs
                                      // can be compared as plain text.
                                      std::fprintf(stdout, "battle-digest %016" PRIx64 "\n", h);
                                      std::fflush(stdout);
                                      return true;
                                  });
    return true;
}();

// rest is what follows the prefix: "ship.hp.2" arrives as "2". The values come from the player's
// fleet and not from the battle's controllers, so damage shows only once dealHpAndSailorLoss has
// written it back.
std::optional<std::string> FleetShip(const std::string& rest, bool hull, std::string& e) {
    std::optional<int32_t> i = rows::ReadInt(rest);
    if (!Grid::userData) return e = "no game", std::nullopt;
    const auto& ships = Grid::userData->team.ships;
    // A rest that isn't a number and an index outside the fleet get the same message. The sign is
    // tested before the cast to size_t, which would turn -1 into a huge index.
    if (!i || *i < 0 || *i >= static_cast<int32_t>(ships.size()))
        return e = "I must name a fleet ship, 0 to " + std::to_string(static_cast<int>(ships.size()) - 1), std::nullopt;
    const Ship& ship = *ships[static_cast<size_t>(*i)];
    return std::to_string(hull ? ship.hp : ship.sailorNum);
}

using Value = std::optional<std::string>;
// The chain runs left to right and stops at the first false, so each key is registered only if
// those before it were accepted.
const bool kKeys =
    ExpectValues::RegisterFamily("ship.hp.", "ship.hp.I",
                                 [](const std::string& rest, std::string& e) { return FleetShip(rest, true, e); }) &&
    ExpectValues::RegisterFamily("ship.crew.", "ship.crew.I",
                                 [](const std::string& rest, std::string& e) { return FleetShip(rest, false, e); }) &&
    ExpectValues::Register("battle.isLose", [](std::string&) -> Value { return BattleSceneInitData::isLose ? "1" : "0"; }) &&
    ExpectValues::Register("rank.arrest",
                           [](std::string& e) -> Value {
                               if (!Grid::userData) return e = "no game", std::nullopt;
                               return std::to_string(Grid::userData->rank.arrestNumber);
                           }) &&
    ExpectValues::Register("kills.pirate", [](std::string&) -> Value { return std::to_string(g_kills.pirate); }) &&
    ExpectValues::Register("kills.mfleet", [](std::string&) -> Value { return std::to_string(g_kills.mfleet); }) &&
    ExpectValues::Register("kills.monster", [](std::string&) -> Value { return std::to_string(g_kills.monster); }) &&
    ExpectValues::RegisterFamily("item.", "item.ID", [](const std::string& id, std::string& e) -> Value {
        // Like the other keys that read the player, this one answers "no game" without one, so a
        // script sees the cause and not a misleading 0.
        if (!Grid::userData) return e = "no game", std::nullopt;
        return std::to_string(Grid::userData->GetMaterialNum(id));
    });
}  // namespace
