// Runner steps of the ship interior: a drag with one or more fingers, and the ship on view.
#include <charconv>
#include <string>

#include "engine/core/Input.h"
#include "engine/testing/Harness.h"
#include "fleet/ShipBodyManager.h"
#include "fleet/crew/RoleInfoUI.h"
#include "shell/core/Grid.h"
#include "shell/script/ExpectValues.h"

namespace {
using eng::testing::ScriptRunner;

// The whole string must be used up: "1.5" passes, while "12px", " 3" and the empty string fail.
bool ReadFloat(const std::string& s, float& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// The constant exists for its initialiser, which registers the key during static initialisation.
// The comma in the return sets the error text first and then yields nullopt.
const bool kKeys = ExpectValues::Register("shipBodyIndex", [](std::string& error) -> std::optional<std::string> {
    if (!Grid::shipBodyManager) return error = "not in the ship interior", std::nullopt;
    return std::to_string(Grid::shipBodyManager->index);
});

// The star of the sailor on the open sailor card.
const bool kCardKeys = ExpectValues::Register("roleInfoStar", [](std::string& error) -> std::optional<std::string> {
    // The instance is tested first, since the sailor can only be read from an open card.
    if (!RoleInfoUI::HasInstance() || !RoleInfoUI::GetInstance()->sailor) return error = "no sailor card open", std::nullopt;
    return std::to_string(RoleInfoUI::GetInstance()->sailor->star);
});

const bool kCommands = [] {
    ScriptRunner::RegisterCommand(
        "touch-drag", "touch-drag X Y DX DY [N]   (N pointers down at a screen point, the first moves by DX, DY over a few frames, all lift)",
        [](ScriptRunner::Context& c, std::string& e) {
            float v[4];
            if (c.args.size() < 4 || c.args.size() > 5) return c.badScript = true, e = "needs X Y DX DY [N]", false;
            for (int i = 0; i < 4; ++i)
                if (!ReadFloat(c.args[static_cast<size_t>(i)], v[i])) return c.badScript = true, e = "X Y DX DY must be numbers", false;
            int n = 1;
            if (c.args.size() == 5) {
                auto [p, ec] = std::from_chars(c.args[4].data(), c.args[4].data() + c.args[4].size(), n);
                // N must be a whole number with nothing after it: "2.5" stops at the point and is
                // refused.
                if (ec != std::errc() || p != c.args[4].data() + c.args[4].size() || n < 1 || n > 5)
                    return c.badScript = true, e = "N must be 1 to 5", false;
            }
            const eng::Vec2 from{v[0], v[1]}, delta{v[2], v[3]};
            using K = eng::PointerEvent::Kind;
            // The fingers stand 30 apart to the right of the start, so N = 3 puts them at X + 60,
            // X + 30 and X. They share one step, so all are down before the first move.
            for (int id = n - 1; id >= 0; --id) eng::Input::QueuePointer({K::Down, from + eng::Vec2{id * 30.0f, 0}, id});
            c.harness.Step(1);
            constexpr int kSteps = 6;
            for (int i = 1; i <= kSteps; ++i) {
                // Each position is counted from the start, not from the last one: DX = 60 gives
                // 10, 20 and so on to 60, and the sixth move lands on the full distance.
                eng::Input::QueuePointer({K::Move, from + delta * (static_cast<float>(i) / kSteps), 0});
                c.harness.Step(1);
            }
            // The other fingers lift where they went down, the first at the end of its drag, all
            // within the same step.
            for (int id = 1; id < n; ++id) eng::Input::QueuePointer({K::Up, from + eng::Vec2{id * 30.0f, 0}, id});
            eng::Input::QueuePointer({K::Up, from + delta, 0});
            c.harness.Step(1);
            return true;
        });
    return true;
}();
}  // namespace
