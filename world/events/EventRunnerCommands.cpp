// Runner steps over the world events: the count of days at sea, and the read-outs of the war in
// progress and of what a sea event changes.
#include <optional>
#include <string>

#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "engine/testing/Harness.h"
#include "shell/core/Grid.h"
#include "shell/script/ExpectValues.h"

namespace {
using eng::testing::ScriptRunner;
using Value = std::optional<std::string>;

// Null means e already holds the message, so a caller only has to return its own failure value.
// The game stays owned by Grid.
UserData* Game(std::string& e) {
    if (!Grid::userData) e = "no game (new-game or a load first)";
    return Grid::userData.get();
}

// The commands and values are registered as a side effect of initialising this constant. The
// lambda returns true only to give the constant a value.
const bool kRegistered = [] {
    ScriptRunner::RegisterCommand("set-seadays", "set-seadays N   (days at sea so far; every fifteenth may bring a sea event)",
                                  [](ScriptRunner::Context& c, std::string& e) {
                                      // The comma expression stores the message and yields false,
                                      // so one return both explains and fails the step.
                                      if (c.args.size() != 1) return e = "needs N", false;
                                      std::optional<int32_t> n = rows::ReadInt(c.args[0]);
                                      // N is checked before the game is looked up, so a bad number
                                      // is reported as such even when no game is loaded.
                                      if (!n || *n < 0) return e = "N must be a whole number from 0", false;
                                      UserData* user = Game(e);
                                      if (!user) return false;
                                      user->timer.seadays = *n;
                                      return true;
                                  });
    ExpectValues::Register("rank.battleEvent", [](std::string& e) -> Value {
        UserData* user = Game(e);
        if (!user) return std::nullopt;
        // "none" is a real value a script can compare with; nullopt is kept for the case where
        // there is no game to read.
        return user->rank.battleEvent ? user->rank.battleEvent->id : "none";
    });
    ExpectValues::Register("rank.portOfBattle", [](std::string& e) -> Value {
        UserData* user = Game(e);
        if (!user) return std::nullopt;
        std::string list;
        // The comma goes before each port but the first, so ports a and b read "a,b". Without
        // ports the result is an empty string, which is still a value and not a failure.
        for (const std::string& port : user->rank.portOfBattle) list += (list.empty() ? "" : ",") + port;
        return list;
    });
    ExpectValues::Register("team.water", [](std::string& e) -> Value {
        UserData* user = Game(e);
        if (!user) return std::nullopt;
        return std::to_string(user->team.totalWater);
    });
    ExpectValues::Register("team.crew", [](std::string& e) -> Value {
        UserData* user = Game(e);
        if (!user) return std::nullopt;
        return std::to_string(user->team.totalSailorNum);
    });
    ExpectValues::Register("timer.seadays", [](std::string& e) -> Value {
        UserData* user = Game(e);
        if (!user) return std::nullopt;
        return std::to_string(user->timer.seadays);
    });
    return true;
}();

}  // namespace
