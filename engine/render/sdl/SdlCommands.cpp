// Runner commands of the SDL backend: screenshots anywhere, clicks through a real window (on an
// object, or on a debug GUI button), and a prefab on the screen to look at before any scene shows it.
#include "engine/core/GameObject.h"
#include "engine/platform/DebugGui.h"
#include "engine/render/DrawList.h"
#include "engine/res/Resources.h"
#include "engine/render/sdl/SdlScreenshot.h"
#include "engine/render/sdl/SdlWindow.h"
#include "engine/testing/Harness.h"

namespace eng::sdl {
namespace {

// Press and release each go through SDL's queue and get a frame, as a tap does.
bool ClickAt(testing::ScriptRunner::Context& c, Vec2 p, std::string& error) {
    // Each pass pushes one event, pumps it into the input and steps a frame. Without the step
    // between them, press and release would fall into the same frame.
    for (bool down : {true, false}) {
        // The comma operator sets the message and then yields false; the commands below fail in
        // the same way.
        if (!Window::PushMouseButton(p, down)) return error = "the window refused the click", false;
        Window::PumpEvents();
        c.harness.Step(1);
    }
    return true;
}

// The lambda runs during static initialisation, which registers the commands before main. The bool
// exists only to have an initialiser, and nothing refers to it by name.
const bool kRegistered = [] {
    using testing::ScriptRunner;
    ScriptRunner::RegisterCommand("shot", "shot FILE.png   (the current frame, drawn offscreen; works headless)",
                                  [](ScriptRunner::Context& c, std::string& error) {
                                      if (c.args.size() != 1) return error = "needs one file name", false;
                                      // Screenshot gets the error string itself, so a failure
                                      // there can give its own reason.
                                      return Screenshot(c.args[0], &error);
                                  });
    ScriptRunner::RegisterCommand("instantiate", "instantiate PREFAB   (e.g. Prefabs/Samples/HarbourPanel, into the active scene)",
                                  [](ScriptRunner::Context& c, std::string& error) {
                                      if (c.args.size() != 1) return error = "needs one prefab path", false;
                                      std::string why;
                                      // The path is checked first so that a malformed one is
                                      // answered with its exact reason, while a failed build can
                                      // only point to the log.
                                      if (!Resources::ValidPath(c.args[0], &why)) return error = why, false;
                                      // Only success is tested; the command keeps no hold on the
                                      // new object.
                                      if (Resources::Instantiate(c.args[0])) return true;
                                      return error = "prefab \"" + c.args[0] + "\" could not be built (see the log)", false;
                                  });
    ScriptRunner::RegisterCommand(
        "click", "click PATH   (a left click on the object through the window's event queue; needs --window)",
        [](ScriptRunner::Context& c, std::string& error) {
            if (c.args.size() != 1) return error = "needs one object path", false;
            // Asked before the object is looked up, as ClickAt depends on the window's event
            // queue.
            if (!Window::isOpen()) return error = "no window is open (run with --window); use tap headless", false;
            GameObject* go = c.harness.Find(c.args[0]);
            if (!go) return error = "no object at \"" + c.args[0] + "\"", false;
            // This takes the parents into account, so an active object under an inactive parent is
            // refused too.
            if (!go->activeInHierarchy()) return error = "\"" + c.args[0] + "\" is inactive", false;
            Vec2 p;
            if (!testing::Harness::ScreenPointOf(go, p)) return error = "\"" + c.args[0] + "\" has no place on the screen", false;
            // Only the object's point is used. The click is not bound to the object, so something
            // lying over it may receive the click instead.
            return ClickAt(c, p, error);
        });
    ScriptRunner::RegisterCommand(
        "click-debug",
        "click-debug LABEL   (a left click on that debug GUI button through the window's event queue; needs --window)",
        [](ScriptRunner::Context& c, std::string& error) {
            if (c.args.size() != 1) return error = "needs exactly one label (quote it when it has spaces)", false;
            if (!Window::isOpen()) return error = "no window is open (run with --window); use press-debug headless", false;
            // The first match wins, so with two buttons of the same label the earlier one in the
            // list is clicked.
            for (const DebugGui::Widget& w : DebugGui::widgets()) {
                // A label shared with another kind of widget is passed over, as is a button
                // without width, which has no area to hit.
                if (w.label != c.args[0] || w.kind != DebugGui::Kind::Button || w.rect.width <= 0) continue;
                // Widgets are placed from the top-left, the screen from the bottom-left.
                const Vec2 p{w.rect.x + w.rect.width / 2, Renderer::screenSize().y - w.rect.y - w.rect.height / 2};
                // On a screen 720 high, a button at (10, 20) of 100 by 30 gives the point (60,
                // 685). Returning at once matters: ClickAt steps frames, which may change the list
                // this loop walks.
                return ClickAt(c, p, error);
            }
            return error = "no debug GUI button \"" + c.args[0] + "\" on the screen", false;
        });
    return true;
}();

}  // namespace
}  // namespace eng::sdl
