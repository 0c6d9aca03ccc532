// Runner steps and read-outs of the task book: a story report for features that do not report yet,
// the rank task at an authority building, and the waiting main step, its kills, the side stories
// under way, the tasks held and the rank, market and yearly tasks' states.
#include <charconv>
#include <functional>
#include <optional>
#include <string>

#include "data/player/UserData.h"
#include "engine/testing/Harness.h"
#include "shell/core/Grid.h"
#include "shell/script/ExpectValues.h"
#include "story/TaskBag.h"

namespace {
using eng::testing::ScriptRunner;
using Value = std::optional<std::string>;

// Only a lone "-" becomes empty; any other text passes unchanged.
std::string Arg(const std::string& a) { return a == "-" ? std::string() : a; }

// The lambda runs during static initialization, which is what registers the commands; the returned
// true merely gives the constant a value.
const bool kCommands = [] {
    ScriptRunner::RegisterCommand(
        "story-event",
        "story-event CODE PLACE SUB [NATION]   (reports event CODE to the story hook, as a feature not built yet "
        "would: \"-\" for an empty PLACE or SUB, NATION a nation number, 0 when left out)",
        [](ScriptRunner::Context& c, std::string& e) {
            // The comma expression stores the error text and then yields false, so one return both
            // explains and fails the command.
            if (c.args.size() < 3 || c.args.size() > 4) return e = "needs CODE PLACE SUB [NATION]", false;
            int nation = 0;
            if (c.args.size() == 4) {
                const std::string& n = c.args[3];
                auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), nation);
                // The parse must reach the end of the word: "3" is accepted, "3x" is refused.
                if (n.empty() || ec != std::errc() || p != n.data() + n.size()) return e = "NATION must be a whole number", false;
            }
            // Tested after the arguments, so a badly written line is reported even when no game is
            // loaded.
            if (!Grid::userData) return e = "no game to report to", false;
            // Uses the same null and true as the goods report in FleetHooks::checkStory, so the
            // event takes the same path as a real one.
            TaskBag::CheckStory(c.args[0], Arg(c.args[1]), Arg(c.args[2]), nullptr, static_cast<CountryType>(nation), true);
            return true;
        });
    ScriptRunner::RegisterCommand(
        "rank-trigger",
        "rank-trigger   (the rank task at an authority building of the player's nation, as the government, "
        "palace and fort panels ask: a finished or overdue task is settled, else the next one is offered)",
        [](ScriptRunner::Context& c, std::string& e) {
            if (!c.args.empty()) return e = "takes no arguments", false;
            if (!Grid::userData) return e = "no game", false;
            // Success only says that the trigger ran, not that a task was offered or settled; a
            // script reads the task's state to learn that.
            TaskBag::RankTaskTrigger();
            return true;
        });
    return true;
}();

// Runs `read` only after both tests, so the readers below may use their task without a null check.
// The game is tested first because callers pass `held` as false for a missing game too, and the
// message should name the real cause.
Value Held(std::string& e, const char* what, bool held, const std::function<std::string()>& read) {
    if (!Grid::userData) return e = "no game", std::nullopt;
    if (!held) return e = std::string("no ") + what + " held", std::nullopt;
    return read();
}

// The registrations are joined with &&, so one that returns false keeps those after it from
// running.
const bool kKeys =
    ExpectValues::Register("task.story",
                           [](std::string& e) -> Value {
                               if (!Grid::userData) return e = "no game", std::nullopt;
                               const auto& s = Grid::userData->task.story;
                               // No waiting step reads as "none" and not as an error, so a script
                               // can expect its absence.
                               return s ? s->id : std::string("none");
                           }) &&
    ExpectValues::Register("task.story.kills",
                           [](std::string& e) -> Value {
                               // Unlike the step's id, a kill count has no value without a step,
                               // so this is an error.
                               if (!Grid::userData || !Grid::userData->task.story) return e = "no waiting story step", std::nullopt;
                               return std::to_string(Grid::userData->task.story->killPirateNum);
                           }) &&
    ExpectValues::Register("task.sideStorys", [](std::string& e) -> Value {
        if (!Grid::userData) return e = "no game", std::nullopt;
        std::string ids;
        // The comma goes in front of each id but the first: ids "a" and "b" read as "a,b".
        for (const SideStory& s : Grid::userData->task.sideStorys) ids += (ids.empty() ? "" : ",") + s.id;
        return ids.empty() ? std::string("none") : ids;
    }) &&
    // The tasks counted against the limit of five: market, rank and side stories under way.
    ExpectValues::Register("task.active",
                           [](std::string& e) -> Value {
                               if (!Grid::userData) return e = "no game", std::nullopt;
                               const TaskBag& t = Grid::userData->task;
                               // A held market task, no rank task and two side stories give 1 + 0
                               // + 2 = 3.
                               return std::to_string((t.marketTask ? 1 : 0) + (t.ranktask ? 1 : 0) + t.sideStorys.size());
                           }) &&
    ExpectValues::Register("task.ranktask.status",
                           [](std::string& e) -> Value {
                               // Without a game the pointer is null, and Held then answers "no
                               // game". The reader captures its own shared pointer, which keeps
                               // the task alive while it is read.
                               auto t = Grid::userData ? Grid::userData->task.ranktask : nullptr;
                               return Held(e, "rank task", t != nullptr,
                                           [t] { return std::to_string(static_cast<int32_t>(t->taskStatus)); });
                           }) &&
    ExpectValues::Register("task.marketTask.progress",
                           [](std::string& e) -> Value {
                               auto t = Grid::userData ? Grid::userData->task.marketTask : nullptr;
                               // The bare count, without the target it is measured against.
                               return Held(e, "market task", t != nullptr, [t] { return std::to_string(t->progress); });
                           }) &&
    ExpectValues::Register("task.annualTask.progress",
                           [](std::string& e) -> Value {
                               auto t = Grid::userData ? Grid::userData->task.annualTask : nullptr;
                               return Held(e, "yearly task", t != nullptr, [t] { return std::to_string(t->progress); });
                           }) &&
    ExpectValues::Register("task.annualTask.timeLeft", [](std::string& e) -> Value {
        auto t = Grid::userData ? Grid::userData->task.annualTask : nullptr;
        // The time left as stored in the yearly task; reading it takes nothing off.
        return Held(e, "yearly task", t != nullptr, [t] { return std::to_string(t->timeLeft); });
    });
}  // namespace
