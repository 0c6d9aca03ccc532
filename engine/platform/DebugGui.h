#pragma once
// Immediate-mode developer GUI (the cheat panel). A window is a function drawn once a frame while
// its owner lives and is active; inside it, Button/Label/TextField/Toggle both draw and report.
// Headless nothing is drawn, but every widget of the last pass is recorded, so the harness can
// list them and press a button by its label; the press shows up as `true` on the next pass.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class DebugGui {
public:
    // Drawn in the end-of-frame phase; dropped once the owner is gone. A behaviour owner must be
    // active and enabled, a game object active, to be drawn.
    static int AddWindow(Ref<Object> owner, std::function<void()> draw);
    // A window of the engine's own (a platform stand-in's box), drawn until it is removed.
    static int AddWindow(std::function<void()> draw);
    static void RemoveWindow(int id);

    // Widgets, inside a window's draw function only. `rect` places the widget in screen pixels
    // from the top-left, as the cheat panel lays its buttons out; an empty rect flows in the window.
    static void Begin(const std::string& title);
    static void End();
    static bool Button(const std::string& label, Rect rect = {});
    static void Label(const std::string& text, Rect rect = {});
    // A plain filled box behind the widgets that follow it; it takes no clicks.
    static void Box(Rect rect);
    // True in the pass where the value changed.
    static bool TextField(const std::string& label, std::string& value, Rect rect = {});
    static bool Toggle(const std::string& label, bool& value, Rect rect = {});

    // --- the harness's side -----------------------------------------------------------------
    enum class Kind { Button, Label, TextField, Toggle, Box };
    struct Widget {
        Kind kind;
        std::string window;  // the Begin title, empty outside Begin/End
        std::string label;
        std::string value;   // a text field's text, a toggle's "on"/"off"
        Rect rect;
    };
    // Widgets of the last pass, in drawing order.
    static const std::vector<Widget>& widgets();
    // False with `error` (listing the buttons there are) when the last pass had no such button or
    // toggle. A pressed toggle flips.
    static bool Press(const std::string& label, std::string* error = nullptr);
    // Sets a text field's text on the next pass.
    static bool Type(const std::string& label, const std::string& text, std::string* error = nullptr);
    static size_t windowCount();
};

}  // namespace eng
