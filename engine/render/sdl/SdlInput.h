#pragma once
// SDL events to eng::Input: the left mouse button and each finger act as the pointer, in
// virtual-screen coordinates (origin bottom-left); the wheel scrolls; Escape is the back key;
// typed text (IME commits included) goes to the focused field, Backspace as "\b", Enter as "\n".
#include <cstdint>
#include <map>

#include "engine/core/Math.h"
#include "engine/render/sdl/SdlPainter.h"

union SDL_Event;

namespace eng::sdl {

class InputFeed {
public:
    // Mouse positions come in window points, the picture is drawn in output pixels; on a
    // high-density display the two differ.
    void SetGeometry(const Viewport& vp, int windowW, int windowH, int outputW, int outputH);
    // True when the event meant something to the game.
    bool Handle(const SDL_Event& e);
    Vec2 FromWindowPoint(float x, float y) const;
    Vec2 FromTouch(float nx, float ny) const;  // SDL's 0..1 touch coordinates
    // Window point of a virtual-screen point (the runner's clicks go the other way round).
    Vec2 ToWindowPoint(Vec2 screen) const;
    void Reset();

private:
    int IdFor(int64_t finger, bool add);

    Viewport vp_;
    float pxPerPointX_ = 1, pxPerPointY_ = 1;
    int outputW_ = 640, outputH_ = 1136;
    std::map<int64_t, int> fingers_;  // SDL finger id -> pointer id
};

}  // namespace eng::sdl
