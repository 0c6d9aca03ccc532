#pragma once
// The canvas pass: one walk over every active canvas tree that sizes root canvases, runs widget
// hooks and layout, then lists what is drawn and hit, in order. The event system, the draw-list
// producer and the harness locator all go through it, so what a player sees is what a tap hits.
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class DrawList;
struct RaycastResult;
}  // namespace eng

namespace eng::detail {

class UIPass {
public:
    // Registers the event system, the draw-list producer and the reset hook, once.
    static void EnsureSystems();
    // Root sizes, transitions, layout. Does nothing when called from inside a pass.
    static void Refresh();
    static std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
    // The topmost hit at each point (invalid where nothing is), all from one pass.
    static std::vector<RaycastResult> RaycastTops(const std::vector<Vec2>& screenPoints);
    // Every hit at each point, topmost first, all from one pass.
    static std::vector<std::vector<RaycastResult>> RaycastAllAt(const std::vector<Vec2>& screenPoints);
    static void Draw(DrawList& out);
};

}  // namespace eng::detail
