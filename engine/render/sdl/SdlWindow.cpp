/*
 * Keeps one SDL window with its renderer and painter, and can drive the game in real time through
 * them. Open builds the three and registers a Render-phase system, which from then on presents the
 * draw list and pumps events in each frame. The viewport worked out in UpdateGeometry is shared by
 * the painter and the input feed, so drawing and pointer positions agree. Close undoes Open, but
 * the registered system stays and idles until a window is open again.
 */
#include "engine/render/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/render/DrawList.h"
#include "engine/render/sdl/SdlInput.h"
#include "engine/render/sdl/SdlPainter.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

namespace eng::sdl {
namespace {

// Outside Open and Close, the renderer and painter exist exactly when `window` is non-null, so
// `window` alone is the test for being open.
struct State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Painter* painter = nullptr;
    InputFeed feed;
    Viewport vp;
    bool vsync = false;
    bool hooked = false;
};

State& S() {
    static State s;
    return s;
}

// Window size is in points and output size in pixels, and they differ on high-DPI displays: a
// 320x568 window at scale 2 has a 640x1136 output. The viewport is fitted to pixels, while SDL
// reports the mouse in points, so the feed gets both sizes.
void UpdateGeometry(State& s) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(s.window, &ww, &wh);
    if (SDL_GetRendererOutputSize(s.renderer, &ow, &oh) != 0) {
        ow = ww;
        oh = wh;
    }
    s.vp = Viewport::Fit(Renderer::screenSize(), ow, oh);
    s.feed.SetGeometry(s.vp, ww, wh, ow, oh);
}

// The flag outlives Close. Without it, opening a second time would add a second system and present
// twice per frame.
void Hook(State& s) {
    if (s.hooked) return;
    s.hooked = true;
    Engine::AddSystem(FramePhase::Render, [] {
        if (!Window::isOpen()) return;
        Window::Present();
        // Events that came in during the frame are there for the next one.
        Window::PumpEvents();
    });
}

}  // namespace

// Returns true at once when a window is already open, ignoring the new options. Each failure
// undoes the steps before it, so the state is closed again and Open can be retried.
bool Window::Open(const WindowOptions& o, std::string* why) {
    State& s = S();
    if (s.window) return true;
    auto fail = [&](const std::string& m) {
        if (why) *why = m;
        return false;
    };
    // Hints come before SDL_InitSubSystem, since SDL reads some of them while video starts.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");  // the input method draws its own composition box
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail(std::string("no display to open a window on (") + SDL_GetError() + ")");
    const char* driver = SDL_GetCurrentVideoDriver();
    // These drivers initialise without error but show nothing, so they count as having no display.
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail(std::string("no display to open a window on (SDL video driver \"") + driver + "\")");
    }

    int w = o.width > 0 ? o.width : Settings::GetInt("window.width", 640);
    int h = o.height > 0 ? o.height : Settings::GetInt("window.height", 1136);
    // One bad side replaces both, which keeps the shape: 640x20000 becomes 640x1136.
    if (w < 64 || h < 64 || w > 16384 || h > 16384) {
        Log::Warning("Window: size ", w, "x", h, " from the settings is unusable; using 640x1136");
        w = 640;
        h = 1136;
    }
    // A phone-shaped window is taller than most desktops: shrink it to fit, keeping its shape.
    SDL_Rect usable;
    if (!o.fullscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The 1.0 stops small windows from being enlarged. With 1920x1040 usable, 640x1136 gets k
        // = 988 / 1136, about 0.87, and ends near 556x988.
        float k = std::min({1.0f, usable.w * 0.95f / w, usable.h * 0.95f / h});
        w = std::max(64, static_cast<int>(w * k));
        h = std::max(64, static_cast<int>(h * k));
    }
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    s.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!s.window) {
        std::string e = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail("the window cannot be opened: " + e);
    }
    s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Second try without acceleration or vsync; Run's limiter then does the pacing.
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    if (!s.renderer) {
        std::string e = SDL_GetError();
        SDL_DestroyWindow(s.window);
        s.window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail("the window has no renderer: " + e);
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(s.renderer, &info) == 0) {
        s.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        Log::Info("Window: ", w, "x", h, " on ", driver ? driver : "?", ", renderer ", info.name,
                  s.vsync ? " with vsync" : "");
    }
    s.painter = new Painter(s.renderer);
    s.feed.Reset();
    UpdateGeometry(s);
    // Text events stay on for the window's whole life, not per input field.
    SDL_StartTextInput();
    Hook(s);
    return true;
}

bool Window::isOpen() { return S().window != nullptr; }

void Window::Close() {
    State& s = S();
    if (!s.window) return;
    // Reverse order of creation: the painter was built on the renderer, and the renderer on the
    // window.
    delete s.painter;
    s.painter = nullptr;
    SDL_DestroyRenderer(s.renderer);
    s.renderer = nullptr;
    SDL_DestroyWindow(s.window);
    s.window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The last one out lets SDL free what it keeps for the session (its D-Bus link and the like).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void Window::PumpEvents() {
    State& s = S();
    if (!s.window) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Size changes end here and are not passed on to the feed.
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)) {
            UpdateGeometry(s);
            continue;
        }
        s.feed.Handle(e);
    }
}

void Window::Present() {
    State& s = S();
    if (!s.window) return;
    UpdateGeometry(s);  // the virtual screen may have changed size too
    s.painter->Draw(Renderer::BuildDrawList(), s.vp);
    SDL_RenderPresent(s.renderer);
}

// Also works with no window: PumpEvents returns at once and the engine still steps at the target
// rate.
void Window::Run(long long frames) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    auto next = last;
    // No frame has been measured yet, so the first one is given the target period.
    float dt = 1.0f / static_cast<float>(std::max(1, Time::targetFrameRate()));
    for (long long n = 0; !Application::quitRequested() && (frames < 0 || n < frames); ++n) {
        PumpEvents();
        Engine::Step(dt);
        // The limiter also covers drivers that ignore vsync (Xvfb, some VMs).
        auto period = std::chrono::duration<double>(1.0 / std::max(1, Time::targetFrameRate()));
        // `next` is a running deadline, so a sleep that ends late shortens the following one. At
        // 60 frames per second, 10 ms of work leaves about 6.7 ms to sleep.
        next += std::chrono::duration_cast<clock::duration>(period);
        auto now = clock::now();
        if (next > now) std::this_thread::sleep_until(next);
        else next = now;  // behind: do not race to catch up
        now = clock::now();
        // Measured after the sleep, so dt spans the whole frame, waiting included.
        dt = std::min(kMaxFrameTime, std::chrono::duration<float>(now - last).count());
        last = now;
    }
}

// Only queues the event; the game sees it at the next PumpEvents. The point is cut to whole window
// points.
bool Window::PushMouseButton(Vec2 screenPoint, bool down) {
    State& s = S();
    if (!s.window) return false;
    Vec2 p = s.feed.ToWindowPoint(screenPoint);
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(s.window);
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(p.x);
    e.button.y = static_cast<int>(p.y);
    return SDL_PushEvent(&e) == 1;
}

}  // namespace eng::sdl
