// Runner steps over the game root that later features' scripts build on: a new game at the home
// port, item grants, the calendar, the quit check, and the read-outs of the player state.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/rows/world/PortConf.h"
#include "engine/scene/Application.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/script/ExpectValues.h"
#include "world/Map.h"

namespace {
using eng::testing::ScriptRunner;
using Value = std::optional<std::string>;

// Returns none so that value readers can return it directly. Commands that return bool write
// "return NoGame(e), false": the comma runs the call for its message and then yields false. The "e
// = ..., false" returns work the same way.
Value NoGame(std::string& e) {
    e = "no game (new-game or a load first)";
    return std::nullopt;
}

// A new game that cannot reach its home port is no game to script on: say which row failed.
bool StartPortLoaded(std::string& e) {
    const std::string port = PortSceneInitData::portTypeId.value_or("");
    std::optional<PortConf> row = PortConf::ById(port);
    if (!row) return e = "the start port \"" + port + "\" has no \"port\" row", false;
    // A loaded map is not enough: it must be the section named by the start port's row, so a map
    // of another area fails too.
    if (!Grid::map || Grid::map->mapNum != row->area)
        return e = "the start port \"" + port + "\"'s section \"" + row->area + "\" could not be loaded", false;
    return true;
}

// The order matters: the game state is built, the start port is checked against it, and only then
// is the scene changed. A failed check therefore leaves the current scene in place.
bool NewGame(ScriptRunner::Context& c, std::string& e) {
    if (!c.args.empty()) return e = "takes no arguments", false;
    Grid::GameStartInit();
    if (!StartPortLoaded(e)) {
        tLog::LogError("new-game: " + e + "; no scene change", "");
        return false;
    }
    // Where the prologue ends: the home port, entered as a new game enters it.
    LoadingSceneManager::LoadingScene("Port");
    // Waits for at most 1200 steps, which is 20 seconds at 60 steps a second, for the scene's name
    // to change.
    if (!c.harness.StepUntil([&c] { return c.harness.sceneName() == "Port"; }, 1200)) return e = "the Port scene did not start", false;
    c.harness.Step(2);
    return true;
}

bool Grant(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() != 2) return e = "needs ID N", false;
    std::optional<int32_t> n = rows::ReadInt(c.args[1]);
    if (!n) return e = "N must be a whole number", false;
    if (!Grid::userData) return NoGame(e), false;
    // A secret treasure is owned at level N; the material grant would keep it as a stray material.
    for (::SecretTreasure& t : Grid::userData->backpack.GetAllSecretTreasures()) {
        if (t.id != c.args[0]) continue;
        // Tested only once the ID has matched a secret treasure, and before the treasure is
        // touched. The limit does not apply to materials.
        if (*n < 1) return e = "a secret treasure's level N must be at least 1", false;
        t.isAcquire = true;
        // The level is set, not added: a grant of 3 followed by one of 2 leaves level 2.
        t.lv = *n;
        c.harness.Step(1);
        return true;
    }
    // Reached only when no secret treasure has this ID. N is passed on as read, so zero and
    // negative numbers get through.
    Grid::userData->ChangeMaterialNum(c.args[0], *n);
    c.harness.Step(1);
    return true;
}

bool SetDate(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() != 3) return e = "needs Y M D", false;
    std::optional<int32_t> y = rows::ReadInt(c.args[0]), m = rows::ReadInt(c.args[1]), d = rows::ReadInt(c.args[2]);
    if (!y || !m || !d) return e = "Y, M and D must be whole numbers", false;
    if (!Grid::userData) return NoGame(e), false;
    Timer& t = Grid::userData->timer;
    // A copy to go back to, because t refers to the live calendar and IsValidDate can only judge
    // the fields it holds.
    Timer was = t;
    t.year = *y;
    t.month = *m;
    t.day = *d;
    // The new date is already in the calendar here. If it is refused, the year, month and day are
    // put back, so a failed command leaves the old date standing.
    if (!t.IsValidDate()) {
        t.year = was.year;
        t.month = was.month;
        t.day = was.day;
        return e = c.args[0] + "-" + c.args[1] + "-" + c.args[2] + " is no date of the calendar", false;
    }
    return true;
}

// Runs whole days by calling the calendar's step directly, without a harness frame for each step.
// If a day fails to end, the command stops, and the days already ended stay ended.
bool DayEnd(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() > 1) return e = "takes at most N", false;
    // No argument means one day. An unreadable argument gives none and is refused together with
    // values out of range.
    std::optional<int32_t> n = c.args.empty() ? std::optional<int32_t>(1) : rows::ReadInt(c.args[0]);
    if (!n || *n < 1 || *n > 100000) return e = "N must be a whole number from 1 to 100000", false;
    if (!Grid::userData) return NoGame(e), false;
    Timer& t = Grid::userData->timer;
    // With a calendar that stands still, the loop below could only run into its step limit.
    if (!t.IsRunning()) return e = "the calendar stands still (\"gameCfg\" gave no frames per day)", false;
    // The sea scene's own step, repeated until the day ends: whatever a day end does, it does here.
    const int64_t stepsPerDay = static_cast<int64_t>(std::ceil(t.frameCounterMax)) + 2;
    for (int32_t day = 0; day < *n; ++day) {
        int64_t steps = 0;
        // updateFrameCounter returns true on the step that ends the day. Only false returns are
        // counted, so with a cap of 602 the 603rd one gives up. The count starts again for each
        // day.
        while (!Grid::userData->timer.updateFrameCounter())
            if (++steps > stepsPerDay || !Grid::userData) return e = "no day ended", false;
    }
    // One frame after all the days together, not one for each.
    c.harness.Step(1);
    return true;
}

std::string Number(double v) {
    // Whole values print without a decimal point, so 2.0 reads "2" while 0.5 reads "0.5". The
    // finite test and the 1e15 bound keep the cast within the range of long long; anything else
    // goes to "%g", which keeps six significant digits, so 1234567.5 reads "1.23457e+06".
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Filled during static initialisation, so the commands are known before a script runs; the
// constant exists only to make that happen.
const bool kCommands = [] {
    ScriptRunner::RegisterCommand("new-game", "new-game   (a new game entered at the home port, as the prologue ends)",
                                  NewGame);
    ScriptRunner::RegisterCommand("grant", "grant ID N   (UserData::ChangeMaterialNum; a secret treasure owned at level N; needs a game)", Grant);
    ScriptRunner::RegisterCommand("set-date", "set-date Y M D   (the game calendar; needs a game)", SetDate);
    ScriptRunner::RegisterCommand("day-end", "day-end [N]   (N day ends through the calendar's day step; needs a game)",
                                  DayEnd);
    ScriptRunner::RegisterCommand("expect-quit", "expect-quit   (the game asked to quit)",
                                  [](ScriptRunner::Context&, std::string& e) {
                                      if (eng::Application::quitRequested()) return true;
                                      return e = "the game has not asked to quit", false;
                                  });
    return true;
}();

// Wraps a reader of the player state. The state is looked up at each read, not at registration, so
// keys can be registered before there is a game and follow a later new one.
template <class F> ExpectValues::Reader OfUser(F f) {
    return [f](std::string& e) -> Value {
        if (!Grid::userData) return NoGame(e);
        return f(*Grid::userData);
    };
}

// The calls are chained with &&, so a false result from one registration would skip those after
// it.
const bool kKeys = ExpectValues::Register("money", OfUser([](UserData& u) { return std::to_string(u.money); })) &&
                   ExpectValues::Register("date", OfUser([](UserData& u) { return u.timer.DateKey(); })) &&
                   ExpectValues::Register("battleHonor", OfUser([](UserData& u) { return std::to_string(u.battleHonor); })) &&
                   ExpectValues::Register("exploreHonor",
                                          OfUser([](UserData& u) { return std::to_string(u.exploreHonor); })) &&
                   ExpectValues::Register("section",
                                          [](std::string& e) -> Value {
                                              // A map object without a section name counts as no
                                              // section, the same as no map.
                                              if (!Grid::map || Grid::map->mapNum.empty())
                                                  return e = "no section loaded", std::nullopt;
                                              return Grid::map->mapNum;
                                          }) &&
                   ExpectValues::Register("port",
                                          [](std::string& e) -> Value {
                                              if (!PortSceneInitData::portTypeId) return e = "no port set", std::nullopt;
                                              return *PortSceneInitData::portTypeId;
                                          }) &&
                   ExpectValues::Register("timescale", [](std::string&) -> Value { return Number(eng::Time::timeScale()); }) &&
                   ExpectValues::Register("InPortCount",
                                          [](std::string&) -> Value { return std::to_string(Global::InPortCount); });

}  // namespace
