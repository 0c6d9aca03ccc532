#pragma once
// Pointer events for the UI. Each frame, in the Events phase, the event system reads the frame's
// pointer input, finds the topmost raycast target under the pointer (canvas sorting order first,
// then draw order within the canvas: later siblings on top) and sends the usual handler calls to
// the nearest object at or above the hit that handles them.
//
// A press that moves more than pixelDragThreshold turns into a drag and no longer clicks; the drag
// goes to the nearest drag handler above the pressed object (a scroll view around a button takes
// it, the button gets its pointer-up and no click). Touch rules: releasing the pointer exits
// everything it was over. Scroll deltas: y > 0 is the wheel turned away from the user.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    int sortingOrder = 0;
    int depth = 0;  // draw position over all canvases, higher on top
    Vec2 screenPosition;
    bool isValid() const { return static_cast<bool>(gameObject); }
};

class PointerEventData {
public:
    int pointerId = 0;
    Vec2 position;       // virtual-screen pixels, origin bottom-left
    Vec2 delta;          // since the previous event of this pointer
    Vec2 pressPosition;
    Vec2 scrollDelta;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;     // what the pointer is over
    Ref<GameObject> pointerPress;     // what took the press (and will get the click)
    Ref<GameObject> rawPointerPress;  // what the press hit
    Ref<GameObject> pointerDrag;      // what takes the drag
    Ref<GameObject> lastPress;
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;  // a potential-drag handler may turn it off (sliders do)
    int clickCount = 0;
    double clickTime = 0;  // unscaled time of the last click
    bool used = false;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0; }
    // The pointer in the world of the canvas it works on (the overlay's has the screen centre at the
    // origin).
    Vec2 worldPosition() const;
};

// Handler interfaces, implemented by components.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

class EventSystem {
public:
    // Every raycast target under the point, topmost first. Brings layout up to date first.
    static std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
    // The topmost one, or an invalid result.
    static RaycastResult Raycast(Vec2 screenPoint);
    // Some UI raycast target is under the point (a tap there belongs to a panel, not the world).
    static bool IsPointerOverUI(Vec2 screenPoint);
    // The point of this frame's first press: the first finger down, else the mouse; false when
    // nothing went down in this frame.
    static bool FramePressPoint(Vec2& out);

    // The selected object (the last selectable pressed, the focused input field), or null.
    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* go);

    // Virtual pixels a press may move before it becomes a drag.
    static float pixelDragThreshold;

    // The nearest object at or above `go` with an active handler of type T; null when none.
    template <class T> static GameObject* GetEventHandler(GameObject* go) {
        for (GameObject* g = go; g; g = g->parent())
            if (CanHandle<T>(g)) return g;
        return nullptr;
    }
    // Calls `fn` on every active handler of type T on `go`; true when there was one.
    template <class T, class F> static bool Execute(GameObject* go, F&& fn) {
        if (!go) return false;
        std::vector<Ref<Component>> found;
        for (auto& c : go->components())
            if (ActiveHandler<T>(c.get())) found.emplace_back(c.get());
        for (auto& r : found)
            if (Component* c = r.get(); c && ActiveHandler<T>(c)) fn(*dynamic_cast<T*>(c));
        return !found.empty();
    }
    // Execute on the nearest handler at or above `go`; returns the object that handled it.
    template <class T, class F> static GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
        GameObject* h = GetEventHandler<T>(go);
        if (h) Execute<T>(h, fn);
        return h;
    }

    // Engine: the Events-phase step (registered on the first canvas) and the state of one pointer.
    static void Process();
    static PointerEventData* pointerData(int pointerId);
    // Forgets pointers and the selection (engine shutdown).
    static void Reset();

private:
    template <class T> static bool ActiveHandler(Component* c) {
        if (!c || !c->alive() || !dynamic_cast<T*>(c)) return false;
        if (auto* b = dynamic_cast<Behaviour*>(c)) return b->isActiveAndEnabled();
        return true;
    }
    template <class T> static bool CanHandle(GameObject* g) {
        for (auto& c : g->components())
            if (ActiveHandler<T>(c.get())) return true;
        return false;
    }
};

}  // namespace eng
