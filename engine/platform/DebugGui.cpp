/*
 * Runs the registered window functions at the end of a frame and keeps a record of the widgets
 * they asked for. Drawing, tap tests and lookups by label all work from the record of the last
 * finished pass, so none of them runs window code. Input goes the other way: a tap, `Press` or
 * `Type` queues an entry, and the widget of that kind and label takes it when it is next drawn.
 * Everything shares one state object, and the first `AddWindow` hooks the frame step and the
 * drawing into the engine.
 */
#include "engine/platform/DebugGui.h"

#include <algorithm>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"

namespace eng {
namespace {

struct Window {
    int id;
    Ref<Object> owner;
    std::function<void()> draw;
    bool own = false;  // the engine's: no owner to outlive
};

struct PendingInput {
    DebugGui::Kind kind;
    std::string label;
    std::string text;
};

// `building` fills up while a pass runs and replaces `last` when it ends, so readers of `last` see
// a whole pass and not half of one.
struct State {
    std::vector<Window> windows;
    std::vector<DebugGui::Widget> last, building;
    std::vector<PendingInput> inputs;  // waiting for the next pass
    std::string title;
    bool inPass = false;
    bool inWindow = false;
    bool warnedOutside = false;
    int nextId = 0;
};

State& S() {
    static State* s = new State;
    return *s;
}

// The behaviour test comes before the plain component test because it also asks whether the
// behaviour is enabled. An owner of some other type counts as drawable for as long as it is alive.
bool Drawable(Object* o) {
    if (!o || !o->alive()) return false;
    if (auto* b = dynamic_cast<Behaviour*>(o)) return b->isActiveAndEnabled();
    if (auto* g = dynamic_cast<GameObject*>(o)) return g->activeInHierarchy();
    if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject() && c->gameObject()->activeInHierarchy();
    return true;
}

// True tells the widget to do nothing. The error is logged once and then held back until the state
// is reset, so a misplaced call made each frame cannot flood the log.
bool Outside(const char* what) {
    State& st = S();
    if (st.inPass) return false;
    if (!st.warnedOutside) Log::Error("DebugGui: ", what, " outside a window's draw function is ignored");
    st.warnedOutside = true;
    return true;
}

// The input waiting for this widget, taken so that it acts once.
std::optional<PendingInput> Take(DebugGui::Kind kind, const std::string& label) {
    // Kind and label together identify a widget. If two widgets in a pass share both, the one
    // drawn first takes the earliest entry.
    auto& in = S().inputs;
    auto it = std::find_if(in.begin(), in.end(), [&](const PendingInput& i) { return i.kind == kind && i.label == label; });
    if (it == in.end()) return std::nullopt;
    PendingInput i = std::move(*it);
    in.erase(it);
    return i;
}

void Record(DebugGui::Kind kind, const std::string& label, std::string value, Rect rect) {
    State& st = S();
    st.building.push_back({kind, st.inWindow ? st.title : std::string(), label, std::move(value), rect});
}

void Pass() {
    State& st = S();
    // Windows whose owner is gone are removed for good here; those whose owner is merely inactive
    // stay in the list and are skipped below.
    st.windows.erase(std::remove_if(st.windows.begin(), st.windows.end(), [](const Window& w) { return !w.own && !w.owner; }),
                     st.windows.end());
    st.building.clear();
    st.inPass = true;
    // Because the loop runs over a copy, a window added during the pass is first drawn in the next
    // one, and a window removed during the pass may still be drawn this once.
    auto windows = st.windows;  // a draw function may add or remove windows
    for (auto& w : windows) {
        if (!w.own && !Drawable(w.owner.get())) continue;
        st.inWindow = false;
        w.draw();
        // Without this, widgets of the next window drawn before its `Begin` would be recorded
        // under this window's title.
        if (st.inWindow) {
            Log::Warning("DebugGui: window \"", st.title, "\" has no End");
            st.inWindow = false;
        }
    }
    st.inPass = false;
    st.last = std::move(st.building);
    st.building.clear();
    st.inputs.clear();  // a press for a widget that is gone now does nothing
}

// A widget's rect (from the top-left) on the virtual screen (from the bottom-left).
Rect OnScreen(const Rect& r) { return {r.x, Renderer::screenSize().y - r.y - r.height, r.width, r.height}; }

// A tap released on a button of the last pass presses it, as a click would in the usual debug GUI.
void Clicks() {
    for (const PointerEvent& e : Input::framePointerEvents()) {
        if (e.kind != PointerEvent::Kind::Up) continue;
        // Widgets are tried in drawing order and the search stops at the first hit, so one release
        // presses at most one widget. A widget with an empty rect has no area to hit and can be
        // pressed by label only.
        for (auto& w : S().last)
            if ((w.kind == DebugGui::Kind::Button || w.kind == DebugGui::Kind::Toggle) && w.rect.width > 0 &&
                OnScreen(w.rect).Contains(e.position)) {
                DebugGui::Press(w.label);
                break;
            }
    }
}

// Drawn above everything: buttons as dark boxes with their labels, labels as plain text.
void Produce(DrawList& list) {
    for (auto& w : S().last) {
        if (w.rect.width <= 0 || w.rect.height <= 0) continue;
        // On a screen 720 high, a rect with y 100 and height 40 gets its lower edge at 720 - 100 -
        // 40 = 580 and its upper edge at 620.
        Rect r = OnScreen(w.rect);
        if (w.kind == DebugGui::Kind::Box) {
            DrawCommand b;
            b.kind = DrawCommand::Kind::Image;
            b.path = "DebugGui/box";
            // Corners run from bottom left to top left, top right and bottom right.
            b.corners[0] = {r.xMin(), r.yMin()}, b.corners[1] = {r.xMin(), r.yMax()};
            b.corners[2] = {r.xMax(), r.yMax()}, b.corners[3] = {r.xMax(), r.yMin()};
            b.rect = r;
            b.color = {0.24f, 0.26f, 0.3f, 0.96f};
            list.commands.push_back(std::move(b));
            continue;
        }
        const bool box = w.kind != DebugGui::Kind::Label;
        if (box) {
            DrawCommand b;
            b.kind = DrawCommand::Kind::Image;
            b.path = "DebugGui/" + w.label;
            b.corners[0] = {r.xMin(), r.yMin()}, b.corners[1] = {r.xMin(), r.yMax()};
            b.corners[2] = {r.xMax(), r.yMax()}, b.corners[3] = {r.xMax(), r.yMin()};
            b.rect = r;
            b.color = {0.1f, 0.1f, 0.12f, 0.8f};
            list.commands.push_back(std::move(b));
        }
        DrawCommand t;
        t.kind = DrawCommand::Kind::Text;
        t.path = "DebugGui/" + w.label;
        // A field "name" holding "Bob" reads "name: Bob". A toggle shows its label alone; its on
        // or off is found only in the record.
        t.text = w.kind == DebugGui::Kind::TextField ? w.label + ": " + w.value : w.label;
        t.runs.push_back({t.text, Color::white()});
        t.rect = r;
        t.fontSize = 18;
        t.alignment = box ? 4 : 3;
        t.color = Color::white();
        list.commands.push_back(std::move(t));
    }
}

void Hook() {
    static const bool once = [] {
        // Clicks go first so that a tap released this frame reaches the draw functions in the pass
        // right after it. The reset replaces the whole state, which also restarts the window ids,
        // so an id must not be kept across it.
        Engine::AddModule(FramePhase::EndOfFrame, [] { Clicks(); Pass(); }, [] { S() = State{}; });
        Renderer::AddProducer(300, Produce);
        return true;
    }();
    (void)once;
}

// Each name brings its own leading space, so the caller's text ends at the colon: `there are:
// "Win" "Skip"`, or `there are: none`.
std::string ListOf(const std::vector<DebugGui::Widget>& widgets) {
    std::string s;
    for (auto& w : widgets)
        if (w.kind == DebugGui::Kind::Button || w.kind == DebugGui::Kind::Toggle) s += " \"" + w.label + "\"";
    return s.empty() ? " none" : s;
}

}  // namespace

// Ids start at 1, which leaves 0 free for callers to mean "no window".
int DebugGui::AddWindow(Ref<Object> owner, std::function<void()> draw) {
    Hook();
    State& st = S();
    st.windows.push_back({++st.nextId, owner, std::move(draw)});
    return st.nextId;
}

int DebugGui::AddWindow(std::function<void()> draw) {
    Hook();
    State& st = S();
    st.windows.push_back({++st.nextId, Ref<Object>(), std::move(draw), true});
    return st.nextId;
}

// An unknown id changes nothing. A draw function may remove its own window, since the pass runs
// its copy.
void DebugGui::RemoveWindow(int id) {
    auto& w = S().windows;
    w.erase(std::remove_if(w.begin(), w.end(), [id](const Window& x) { return x.id == id; }), w.end());
}

void DebugGui::Begin(const std::string& title) {
    if (Outside("Begin")) return;
    State& st = S();
    if (st.inWindow) Log::Warning("DebugGui: Begin(\"", title, "\") inside \"", st.title, "\"; the first one ends here");
    st.title = title;
    st.inWindow = true;
}

void DebugGui::End() {
    if (Outside("End")) return;
    S().inWindow = false;
}

bool DebugGui::Button(const std::string& label, Rect rect) {
    if (Outside("Button")) return false;
    Record(Kind::Button, label, {}, rect);
    return Take(Kind::Button, label).has_value();
}

void DebugGui::Label(const std::string& text, Rect rect) {
    if (Outside("Label")) return;
    Record(Kind::Label, text, {}, rect);
}

void DebugGui::Box(Rect rect) {
    if (Outside("Box")) return;
    Record(Kind::Box, {}, {}, rect);
}

// The waiting text is applied before recording, so the record already shows the new value. With
// "5" in the field, typing "7" returns true once; typing "7" again returns false.
bool DebugGui::TextField(const std::string& label, std::string& value, Rect rect) {
    if (Outside("TextField")) return false;
    auto in = Take(Kind::TextField, label);
    bool changed = in && in->text != value;
    if (in) value = in->text;
    Record(Kind::TextField, label, value, rect);
    return changed;
}

// A press flips the value before it is recorded, so the recorded "on" or "off" is the state after
// the flip.
bool DebugGui::Toggle(const std::string& label, bool& value, Rect rect) {
    if (Outside("Toggle")) return false;
    bool pressed = Take(Kind::Toggle, label).has_value();
    if (pressed) value = !value;
    Record(Kind::Toggle, label, value ? "on" : "off", rect);
    return pressed;
}

// The reference stays bound to the live record, whose contents the next pass replaces; copy it to
// compare two passes.
const std::vector<DebugGui::Widget>& DebugGui::widgets() { return S().last; }

// Finds the widget in the last pass, so a window must have been drawn once before its buttons can
// be pressed. `error` is left untouched on success.
bool DebugGui::Press(const std::string& label, std::string* error) {
    State& st = S();
    for (auto& w : st.last) {
        if (w.label != label || (w.kind != Kind::Button && w.kind != Kind::Toggle)) continue;
        st.inputs.push_back({w.kind, label, {}});
        return true;
    }
    if (error) *error = "no debug button \"" + label + "\"; there are:" + ListOf(st.last);
    return false;
}

bool DebugGui::Type(const std::string& label, const std::string& text, std::string* error) {
    State& st = S();
    for (auto& w : st.last) {
        if (w.label != label || w.kind != Kind::TextField) continue;
        st.inputs.push_back({Kind::TextField, label, text});
        return true;
    }
    if (error) *error = "no debug text field \"" + label + "\"";
    return false;
}

// Counts windows with an inactive owner too, and those with a dead owner until the next pass drops
// them.
size_t DebugGui::windowCount() { return S().windows.size(); }

}  // namespace eng
