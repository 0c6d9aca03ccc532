/*
 * Translates SDL events into the engine's queued pointer, key and text input. SetGeometry has to
 * supply the viewport and scales first, since positions go from window points or touch fractions
 * to output pixels and then through the viewport to the screen. Handle returns true for an event
 * it used and false for one it left alone. Fingers keep a small pointer id from down to up in
 * fingers_, which Handle, IdFor and Reset share.
 */
#include "engine/render/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/core/Input.h"
#include "engine/scene/Application.h"

namespace eng::sdl {

void InputFeed::SetGeometry(const Viewport& vp, int windowW, int windowH, int outputW, int outputH) {
    vp_ = vp;
    outputW_ = outputW;
    outputH_ = outputH;
    // On a high-density display the output has more pixels than the window has points: 1600 over
    // 800 gives 2, so x = 100 becomes pixel 200. A window of zero size gives 1 instead of a
    // division by zero.
    pxPerPointX_ = windowW > 0 ? static_cast<float>(outputW) / windowW : 1;
    pxPerPointY_ = windowH > 0 ? static_cast<float>(outputH) / windowH : 1;
}

Vec2 InputFeed::FromWindowPoint(float x, float y) const { return vp_.ToScreen({x * pxPerPointX_, y * pxPerPointY_}); }

// SDL gives touches as fractions of the window, so they are multiplied by the output size without
// the point scale: 0.5 of 1600 is pixel 800.
Vec2 InputFeed::FromTouch(float nx, float ny) const { return vp_.ToScreen({nx * outputW_, ny * outputH_}); }

// The inverse of FromWindowPoint, with the steps undone in reverse order.
Vec2 InputFeed::ToWindowPoint(Vec2 screen) const {
    Vec2 t = vp_.ToTarget(screen);
    return {t.x / pxPerPointX_, t.y / pxPerPointY_};
}

// No Up is queued for fingers still held. Their later motion and release find no id and are
// ignored.
void InputFeed::Reset() { fingers_.clear(); }

int InputFeed::IdFor(int64_t finger, bool add) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!add) return -1;
    // The lowest id not in use, so a single finger is always pointer 0 like the mouse.
    int id = 0;
    // With ids 0 and 1 held, lifting 0 frees it for the next finger while the other stays 1. The
    // search ends because only as many ids are taken as fingers are held.
    for (;;) {
        bool taken = false;
        for (auto& [f, i] : fingers_) taken |= i == id;
        if (!taken) break;
        ++id;
    }
    fingers_[finger] = id;
    return id;
}

bool InputFeed::Handle(const SDL_Event& e) {
    using K = PointerEvent::Kind;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as finger events; SDL's mouse copies of them would tap twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            K kind = e.type == SDL_MOUSEBUTTONDOWN ? K::Down : K::Up;
            Input::QueuePointer({kind, FromWindowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0});
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            // Moves are queued whether or not a button is held, on the same pointer 0 as the
            // clicks.
            Input::QueuePointer({K::Move, FromWindowPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), 0});
            return true;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
            // SDL marks reversed scrolling with this flag, and the factor undoes it: a flipped
            // preciseY of 1.5 is queued as -1.5.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            PointerEvent p{K::Scroll, FromWindowPoint(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)), 0};
            p.scroll = {e.wheel.preciseX * flip, e.wheel.preciseY * flip};
            Input::QueuePointer(p);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a finger going down may get a new id; motion and release must find the one
            // given then.
            int id = IdFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return false;  // a finger that went down before we looked
            K kind = e.type == SDL_FINGERDOWN ? K::Down : e.type == SDL_FINGERUP ? K::Up : K::Move;
            Input::QueuePointer({kind, FromTouch(e.tfinger.x, e.tfinger.y), id});
            // Erased after queuing, so the Up still carries the finger's id before that id becomes
            // free.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
            return true;
        }
        // Key repeats are not filtered out, so a held backspace goes on queuing.
        case SDL_KEYDOWN:
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK: Input::QueueKeyBack(); return true;
                // SDL sends no text input event for backspace or enter, so they are put into the
                // text stream as control characters.
                case SDLK_BACKSPACE: Input::QueueText("\b"); return true;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: Input::QueueText("\n"); return true;
                // The space key also types a space through text input, where a field has the focus.
                case SDLK_SPACE: Input::QueueKeyDown(KeyCode::Space); return true;
                default: return false;
            }
        // The text is UTF-8, so one typed character may be several bytes.
        case SDL_TEXTINPUT: Input::QueueText(e.text.text); return true;
        case SDL_QUIT: Application::Quit(); return true;
        default: return false;
    }
}

}  // namespace eng::sdl
