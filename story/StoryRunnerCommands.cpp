// Runner steps and read-outs of the task book: a story report for features that do not report yet,
// and the waiting main step, its kills and the side stories under way.
#include <charconv>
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

std::string Arg(const std::string& a) { return a == "-" ? std::string() : a; }

const bool kCommands = [] {
    ScriptRunner::RegisterCommand(
        "story-event",
        "story-event CODE PLACE SUB [NATION]   (reports event CODE to the story hook, as a feature not built yet "
        "would: \"-\" for an empty PLACE or SUB, NATION a nation number, 0 when left out)",
        [](ScriptRunner::Context& c, std::string& e) {
            if (c.args.size() < 3 || c.args.size() > 4) return e = "needs CODE PLACE SUB [NATION]", false;
            int nation = 0;
            if (c.args.size() == 4) {
                const std::string& n = c.args[3];
                auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), nation);
                if (n.empty() || ec != std::errc() || p != n.data() + n.size()) return e = "NATION must be a whole number", false;
            }
            if (!Grid::userData) return e = "no game to report to", false;
            TaskBag::CheckStory(c.args[0], Arg(c.args[1]), Arg(c.args[2]), nullptr, static_cast<CountryType>(nation), true);
            return true;
        });
    return true;
}();

const bool kKeys =
    ExpectValues::Register("task.story",
                           [](std::string& e) -> Value {
                               if (!Grid::userData) return e = "no game", std::nullopt;
                               const auto& s = Grid::userData->task.story;
                               return s ? s->id : std::string("none");
                           }) &&
    ExpectValues::Register("task.story.kills",
                           [](std::string& e) -> Value {
                               if (!Grid::userData || !Grid::userData->task.story) return e = "no waiting story step", std::nullopt;
                               return std::to_string(Grid::userData->task.story->killPirateNum);
                           }) &&
    ExpectValues::Register("task.sideStorys", [](std::string& e) -> Value {
        if (!Grid::userData) return e = "no game", std::nullopt;
        std::string ids;
        for (const SideStory& s : Grid::userData->task.sideStorys) ids += (ids.empty() ? "" : ",") + s.id;
        return ids.empty() ? std::string("none") : ids;
    });
}  // namespace
