// Runner step that fixes the next random draws, so a script can reach a roll's outcome on purpose.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "shell/util/MathUtil.h"

namespace {
using eng::testing::ScriptRunner;

const bool kRegistered = [] {
    ScriptRunner::RegisterCommand(
        "force-draw",
        "force-draw N ...   (the next clock-source draws return these, in order; one outside its call's range fails)",
        [](ScriptRunner::Context& c, std::string& e) {
            if (c.args.empty()) return e = "needs at least one N", false;
            std::vector<double> values;
            for (const std::string& a : c.args) {
                char* end = nullptr;
                const double v = std::strtod(a.c_str(), &end);
                if (a.empty() || *end || !std::isfinite(v)) return e = "\"" + a + "\" is not a number", false;
                values.push_back(v);
            }
            MathUtil::ForceDraws(values);
            return true;
        });
    // The draw itself happens later, inside the game: its refusal fails the line that caused it.
    ScriptRunner::RegisterAfterLineCheck([](std::string& e) {
        if (std::optional<std::string> refused = MathUtil::TakeForcedDrawError()) return e = *refused, false;
        return true;
    });
    return true;
}();

}  // namespace
