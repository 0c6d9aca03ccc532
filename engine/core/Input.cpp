/*
 * Buffers input between the code that feeds it and the frame that reads it. The Queue calls fill a
 * pending set, BeginFrame moves that set into the frame's state, and the getters look only at the
 * latter. An event queued during a frame therefore shows up in the next one, and BeginFrame has to
 * run before anything reads. The state is shared and has no lock.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <set>

namespace eng {
namespace {
std::vector<PointerEvent> g_queue, g_frame;
bool g_backQueued = false, g_back = false;
bool g_spaceQueued = false, g_space = false;
std::string g_textQueued, g_text;
bool g_down = false, g_downThisFrame = false, g_upThisFrame = false;
Vec2 g_pos{};
// A set, so a repeated Down of the same pointer counts once.
std::set<int> g_held;
}  // namespace

void Input::QueuePointer(PointerEvent e) { g_queue.push_back(e); }
void Input::QueueKeyBack() { g_backQueued = true; }
void Input::QueueText(const std::string& utf8) { g_textQueued += utf8; }
void Input::QueueKeyDown(KeyCode key) {
    if (key == KeyCode::Space) g_spaceQueued = true;
}

const std::vector<PointerEvent>& Input::framePointerEvents() { return g_frame; }
bool Input::backPressed() { return g_back; }
bool Input::GetKeyDown(KeyCode key) { return key == KeyCode::Space && g_space; }
const std::string& Input::frameText() { return g_text; }
bool Input::pointerDown() { return g_down; }
Vec2 Input::pointerPosition() { return g_pos; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && g_downThisFrame; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && g_upThisFrame; }
bool Input::GetMouseButton(int button) { return button == 0 && g_down; }
int Input::touchCount() { return static_cast<int>(g_held.size()); }
bool Input::touchMoved(int pointerId) {
    return std::any_of(g_frame.begin(), g_frame.end(), [&](const PointerEvent& e) {
        return e.kind == PointerEvent::Kind::Move && e.pointerId == pointerId;
    });
}

void Input::BeginFrame() {
    g_frame = std::move(g_queue);
    // A moved-from vector may still hold something, so it is cleared explicitly; the same goes for
    // the text below.
    g_queue.clear();
    g_back = g_backQueued;
    g_backQueued = false;
    g_space = g_spaceQueued;
    g_spaceQueued = false;
    g_text = std::move(g_textQueued);
    g_textQueued.clear();
    g_downThisFrame = g_upThisFrame = false;
    // Replays the events in order. A Down and an Up in the same frame leave `g_down` false but
    // both this-frame flags true, so a quick tap is still seen.
    for (auto& e : g_frame) {
        // Scrolling leaves the pointer position alone.
        if (e.kind == PointerEvent::Kind::Scroll) continue;
        g_pos = e.position;
        if (e.kind == PointerEvent::Kind::Down) {
            g_held.insert(e.pointerId);
            g_down = true;
            g_downThisFrame = true;
        } else if (e.kind == PointerEvent::Kind::Up) {
            g_held.erase(e.pointerId);
            g_down = false;
            g_upThisFrame = true;
        }
    }
}

void Input::Reset() {
    g_queue.clear();
    g_frame.clear();
    g_backQueued = g_back = false;
    g_spaceQueued = g_space = false;
    g_textQueued.clear();
    g_text.clear();
    g_down = g_downThisFrame = g_upThisFrame = false;
    g_pos = {};
    g_held.clear();
}

}  // namespace eng
