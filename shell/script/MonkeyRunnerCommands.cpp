// The runner's `monkey STEPS [FROM]`: the seeded random player over the running game.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "shell/script/Monkey.h"

namespace {
using eng::testing::ScriptRunner;

// Marks the fault as the script's, not the game's. It returns false so that a caller can pass the
// result straight on.
bool Bad(ScriptRunner::Context& c, std::string& e, const std::string& why) {
    c.badScript = true;
    e = why;
    return false;
}

bool RunMonkey(ScriptRunner::Context& c, std::string& e) {
    if (c.args.empty() || c.args.size() > 2) return Bad(c, e, "needs STEPS and at most a FROM");
    char* end = nullptr;
    long steps = std::strtol(c.args[0].c_str(), &end, 10);
    // The number must use up the whole argument, so "12x" is refused. The empty test is needed
    // because strtol leaves end at the terminator there too. The upper limit keeps the value
    // within an int.
    if (c.args[0].empty() || *end || steps < 1 || steps > 10000000)
        return Bad(c, e, "STEPS must be a whole number from 1 to 10000000");
    MonkeyOptions o;
    o.steps = static_cast<int>(steps);
    o.seed = c.harness.options().seed;
    if (c.args.size() == 2) o.from = c.args[1];
    if (o.from != "title" && o.from != "port" && o.from != "sea" && o.from != "here")
        return Bad(c, e, "FROM must be title, port, sea or here");
    if (!eng::SceneManager::GetActiveScene() || eng::Application::quitRequested())
        return Bad(c, e, "no game is running");

    Monkey monkey(c.harness, o);
    // A failed start prints no summary; the reason is already in e.
    if (!monkey.Start(e)) return false;
    bool ok = monkey.Run();
    // Printed for a failed run as well, before the failure goes back to the runner.
    std::fputs(monkey.Summary().c_str(), stdout);
    std::fflush(stdout);
    // Times and memory differ from run to run; they go beside the log, not into the repeatable output.
    std::fputs(monkey.Figures().c_str(), stderr);
    if (!ok) e = "monkey: " + monkey.result().failure;
    return ok;
}

// Initialising this constant registers the command during static set-up, before any script runs.
const bool kCommands = [] {
    ScriptRunner::RegisterCommand(
        "monkey", "monkey STEPS [title|port|sea|here]   (a seeded random player; fails on a crash, an error line, a trap or a lost pause level)",
        RunMonkey);
    return true;
}();
}  // namespace
