#pragma once
// The game's window: the virtual screen (640 x 1136 unless --screen says otherwise) scaled to fit,
// letterboxed, resizable. While it is open, every frame's Render phase draws the draw list into
// it and the frame's input comes from it. Nothing in the game knows whether it is there.
#include <string>

#include "engine/core/Math.h"

namespace eng::sdl {

struct WindowOptions {
    int width = 0, height = 0;  // window size in points; 0: settings window.width / window.height
    bool fullscreen = false;
    std::string title = "Tidemark";
};

class Window {
public:
    // Longest frame time the game is given, so a stall (a drag of the window, a debugger) does
    // not jump the game ahead.
    static constexpr float kMaxFrameTime = 0.1f;

    // False with `why` when there is no display to open a window on (no X or Wayland, SDL's dummy
    // or offscreen drivers) or SDL cannot make one.
    static bool Open(const WindowOptions& options, std::string* why = nullptr);
    static bool isOpen();
    static void Close();

    // Hands the window's pending events to eng::Input; a close request quits the application.
    static void PumpEvents();
    // Draws the draw list and shows it (the Render phase does this by itself while open).
    static void Present();

    // Real-time frames until the game quits (or `frames` frames when >= 0): real frame time,
    // capped at kMaxFrameTime, vsync where the driver gives it and a limiter at the target rate.
    static void Run(long long frames = -1);

    // Puts a left-button press or release at a virtual-screen point into SDL's event queue, as
    // the window system would; false when no window is open.
    static bool PushMouseButton(Vec2 screenPoint, bool down);
};

}  // namespace eng::sdl
