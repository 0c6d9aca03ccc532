/*
 * Turns the frame's pointer input into handler calls on UI objects. Process takes the events in
 * order and passes them to Press, Move, Release or Scroll, which raycast at the new position and
 * then call handlers through Execute. State for each pointer id lives in g_pointers from frame to
 * frame, so a press, its drag and a double click can span many calls; the selection is one global
 * shared by all pointers. Handlers may destroy objects at any step, so targets are held as Ref and
 * read again after calls.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/Canvas.h"

#include <algorithm>
#include <map>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/time/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIPass.h"

namespace eng {

float EventSystem::pixelDragThreshold = 10;

namespace {
// pressed is kept apart from data.pointerPress because a press on empty space, or one whose object
// lost it to a drag, still has to be released.
struct PointerState {
    PointerEventData data;
    bool pressed = false;
};
// Entries stay after a release, which is how lastPress and clickTime survive until the next press.
// Map nodes do not move, so a PointerState reference holds while other ids are added.
std::map<int, PointerState> g_pointers;
Ref<GameObject> g_selected;
bool g_selecting = false;
constexpr double kDoubleClickSeconds = 0.3;

// A disabled selectable does not stop the climb; the search goes on to its parents. Null when
// nothing at or above go qualifies.
GameObject* SelectableAt(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent())
        for (auto* s : g->GetComponents<Selectable>())
            if (s->isActiveAndEnabled()) return g;
    return nullptr;
}

// An object counts as its own ancestor: if a is the parent of b, the result is a. Null when either
// is null or they sit in separate trees.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

// Objects shared by the old and new chains get no call. Going from a button's icon to its label
// exits the icon and enters the label, while the button stays entered.
void ExitEnter(PointerEventData& d, GameObject* target) {
    auto exitAll = [&] {
        auto hovered = d.hovered;
        d.hovered.clear();
        for (auto& h : hovered)
            EventSystem::Execute<IPointerExitHandler>(h.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
    };
    // With a target given, pointerEnter is empty either on first entry or because the entered
    // object died. The old chain can't be walked then, so hovered tells who is still owed an exit.
    if (!target || !d.pointerEnter) {
        exitAll();
        if (!target) {
            d.pointerEnter = nullptr;
            return;
        }
    }
    if (d.pointerEnter.get() == target) return;
    GameObject* root = CommonRoot(d.pointerEnter.get(), target);
    for (GameObject* g = d.pointerEnter.get(); g && g != root;) {
        Ref<GameObject> keep(g);
        // The parent is read before the handler runs, since g may be gone afterwards; in that case
        // the walk ends.
        GameObject* up = g->parent();
        EventSystem::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
        d.hovered.erase(std::remove(d.hovered.begin(), d.hovered.end(), keep), d.hovered.end());
        g = keep ? up : nullptr;
    }
    d.pointerEnter = target;
    // The chain is collected before any enter call, so a handler that destroys or moves an object
    // can't break the climb. Calls run from the innermost object outwards.
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = target; g && g != root; g = g->parent()) chain.emplace_back(g);
    for (auto& r : chain) {
        GameObject* g = r.get();
        if (!g) continue;
        EventSystem::Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
        d.hovered.push_back(r);
    }
}

void Hit(PointerEventData& d) { d.pointerCurrentRaycast = EventSystem::Raycast(d.position); }

void Drag(PointerState& s) {
    PointerEventData& d = s.data;
    if (!s.pressed || !d.IsPointerMoving()) return;
    float t = EventSystem::pixelDragThreshold;
    // Squared lengths avoid a root. At threshold 10, a move of (6, 8) gives 36 + 64 = 100, which
    // equals 10 * 10 and already counts as beyond.
    bool beyond = !d.useDragThreshold || (d.pressPosition - d.position).sqrMagnitude() >= t * t;
    if (!d.dragging && beyond) {
        // A press that travelled is a drag now, not a click, whoever takes the drag.
        d.eligibleForClick = false;
        if (GameObject* g = d.pointerDrag.get()) {
            EventSystem::Execute<IBeginDragHandler>(g, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
            d.dragging = true;
        }
    }
    if (!d.dragging) return;
    // The pressed object gets its pointer-up now, and clearing pointerPress keeps Release from
    // sending a second one. If one object takes both press and drag, it keeps the press until the
    // release.
    if (d.pointerPress.get() != d.pointerDrag.get()) {
        EventSystem::Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    EventSystem::Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

// delta must be taken before position is overwritten, and the raycast must come before hover and
// drag so that their handlers see the current hit.
void Move(PointerState& s, Vec2 pos) {
    PointerEventData& d = s.data;
    d.delta = pos - d.position;
    d.position = pos;
    Hit(d);
    ExitEnter(d, d.pointerCurrentRaycast.gameObject.get());
    Drag(s);
}

void Press(PointerState& s, Vec2 pos) {
    PointerEventData& d = s.data;
    d.delta = {};
    d.position = d.pressPosition = pos;
    d.eligibleForClick = true;
    d.dragging = false;
    // Set again for each press, so a handler that turns the threshold off does so for this press
    // alone.
    d.useDragThreshold = true;
    d.used = false;
    s.pressed = true;
    Hit(d);
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();

    // Pressing anything but the selection deselects it (an input field ends its edit).
    if (SelectableAt(over) != g_selected.get()) EventSystem::SetSelectedGameObject(nullptr);
    ExitEnter(d, over);
    over = d.pointerCurrentRaycast.gameObject.get();  // handlers may have destroyed it
    GameObject* pressed =
        EventSystem::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    over = d.pointerCurrentRaycast.gameObject.get();
    // An object that handles clicks but not pointer-down can still own the press.
    if (!pressed) pressed = EventSystem::GetEventHandler<IPointerClickHandler>(over);
    double now = Time::unscaledTime();
    // Counts presses of one object, each less than 0.3 s after the previous press. Presses at 5.0,
    // 5.2 and 5.6 s count 1, 2, 1.
    d.clickCount = pressed && pressed == d.lastPress.get() && now - d.clickTime < kDoubleClickSeconds ? d.clickCount + 1 : 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = over;
    // Looked up from the hit, not from pressed, so the drag may belong to a different object than
    // the press.
    d.pointerDrag = EventSystem::GetEventHandler<IDragHandler>(over);
    if (GameObject* g = d.pointerDrag.get())
        EventSystem::Execute<IInitializePotentialDragHandler>(
            g, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

// Order is pointer-up, then click or drop, then end of drag, then exits. dragging stays true until
// the drop and end-drag handlers have run.
void Release(PointerState& s, Vec2 pos) {
    PointerEventData& d = s.data;
    if (pos != d.position) Move(s, pos);
    else Hit(d);
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();
    // Copied after Move, which may start a drag and clear pointerPress. The Ref also shows whether
    // the up handler destroyed the object.
    Ref<GameObject> press = d.pointerPress;
    EventSystem::Execute<IPointerUpHandler>(press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    over = d.pointerCurrentRaycast.gameObject.get();
    // A click needs the click handler above the release point to be the object that took the
    // press, so pressing a button's label and releasing on its icon still clicks.
    GameObject* upHandler = EventSystem::GetEventHandler<IPointerClickHandler>(over);
    if (press && press.get() == upHandler && d.eligibleForClick) {
        EventSystem::Execute<IPointerClickHandler>(press.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    } else if (d.pointerDrag && d.dragging) {
        EventSystem::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(d); });
    }
    if (d.pointerDrag && d.dragging)
        EventSystem::Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.eligibleForClick = false;
    d.lastPress = press;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    s.pressed = false;
    // A lifted finger is over nothing.
    ExitEnter(d, nullptr);
}

// Updates the position and the hit but sends no enter, exit or drag calls. scrollDelta is nonzero
// only while the handlers run.
void Scroll(PointerState& s, Vec2 pos, Vec2 delta) {
    PointerEventData& d = s.data;
    d.delta = {};
    d.position = pos;
    Hit(d);
    d.scrollDelta = delta;
    EventSystem::ExecuteHierarchy<IScrollHandler>(d.pointerCurrentRaycast.gameObject.get(),
                                                  [&](IScrollHandler& h) { h.OnScroll(d); });
    d.scrollDelta = {};
}
}  // namespace

Vec2 PointerEventData::worldPosition() const {
    // In the world of the canvas the pointer works on: a camera's canvas has its own.
    const GameObject* on = pointerDrag ? pointerDrag.get()
                           : pointerPress ? pointerPress.get()
                                          : pointerCurrentRaycast.gameObject.get();
    return Canvas::ScreenToWorld(on, position);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) { return detail::UIPass::RaycastAll(screenPoint); }

RaycastResult EventSystem::Raycast(Vec2 screenPoint) {
    auto all = RaycastAll(screenPoint);
    return all.empty() ? RaycastResult{} : all.front();
}

bool EventSystem::IsPointerOverUI(Vec2 screenPoint) { return Raycast(screenPoint).isValid(); }

bool EventSystem::FramePressPoint(Vec2& out) {
    // Pointer 0 is the mouse or the first finger; a later finger counts only when it is alone.
    const PointerEvent* first = nullptr;
    for (const PointerEvent& e : Input::framePointerEvents()) {
        if (e.kind != PointerEvent::Kind::Down) continue;
        // The strict comparison keeps the earliest press when one id goes down twice in a frame.
        if (!first || e.pointerId < first->pointerId) first = &e;
    }
    if (!first) return false;
    out = first->position;
    return true;
}

GameObject* EventSystem::currentSelectedGameObject() { return g_selected.get(); }

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // OnSelect and OnDeselect run inside this call, so a handler that selects something else is
    // refused, not nested.
    if (g_selecting) {
        Log::Error("EventSystem: selecting ", go ? go->path() : std::string("nothing"), " while a selection changes; ignored");
        return;
    }
    if (go == g_selected.get()) return;
    g_selecting = true;
    Ref<GameObject> old = g_selected;
    // Stored before the handlers run, so OnDeselect already reads the new selection. Every
    // selectable on the old object is told, even a disabled one, while OnSelect goes to active
    // ones only.
    g_selected = go;
    if (GameObject* o = old.get())
        for (auto* s : o->GetComponents<Selectable>()) s->OnDeselect();
    if (go)
        for (auto* s : go->GetComponents<Selectable>())
            if (s->isActiveAndEnabled()) s->OnSelect();
    g_selecting = false;
}

// Null for an id that has sent no event yet. The pointer refers into g_pointers and is good until
// Reset.
PointerEventData* EventSystem::pointerData(int pointerId) {
    auto it = g_pointers.find(pointerId);
    return it == g_pointers.end() ? nullptr : &it->second.data;
}

void EventSystem::Process() {
    const auto& events = Input::framePointerEvents();
    for (size_t i = 0; i < events.size(); ++i) {
        // The index and the copy keep the loop valid if the event list grows while handlers run.
        PointerEvent e = events[i];
        auto [it, fresh] = g_pointers.try_emplace(e.pointerId);
        PointerState& s = it->second;
        // Seeding the position makes a new pointer's first delta zero; otherwise a first move at
        // (300, 200) would look like a jump from the origin.
        if (fresh) {
            s.data.pointerId = e.pointerId;
            s.data.position = e.position;
        }
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                if (s.pressed) Release(s, e.position);  // a lost Up: finish the old press first
                Press(s, e.position);
                break;
            case PointerEvent::Kind::Move:
                Move(s, e.position);
                break;
            case PointerEvent::Kind::Up:
                if (s.pressed) Release(s, e.position);
                break;
            case PointerEvent::Kind::Scroll:
                Scroll(s, e.position, e.scroll);
                break;
        }
    }
}

// Drops the state without sending exit, pointer-up or deselect calls.
void EventSystem::Reset() {
    g_pointers.clear();
    g_selected = nullptr;
    g_selecting = false;
}

}  // namespace eng
