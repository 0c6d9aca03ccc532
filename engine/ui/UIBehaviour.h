#pragma once
// Base of every UI widget. The canvas pass (UIPass.cpp) walks each canvas tree once per refresh and
// sorts what it finds by the kind flags below, so it does not have to probe every component with
// casts. Widgets link to other nodes by relative paths read from the prefab ("content", "handle");
// the links are resolved when the prefab is built and a bad one is reported with the prefab node.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;
class PropertyReader;
class RectTransform;

// The nine anchors, as text alignment and layout child alignment use them.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

namespace detail {
class UIPass;
inline float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float Axis(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
bool ReadAnchor(PropertyReader& r, const char* key, TextAnchor& out);
}  // namespace detail

class UIBehaviour : public Behaviour {
public:
    enum Kind : uint32_t {
        kCanvas = 1u << 0,
        kCanvasGroup = 1u << 1,
        kGraphic = 1u << 2,
        kMask = 1u << 3,
        kRectMask = 1u << 4,
        kLayoutGroup = 1u << 5,
        kFitter = 1u << 6,
        kHooks = 1u << 7,  // has OnBeforeLayout / OnAfterLayout work
        kImage = 1u << 8,
        kText = 1u << 9,
    };
    uint32_t uiKind() const { return kind_; }

    RectTransform* rectTransform() const;
    // Own enabled flag, a live component, an object active in the hierarchy.
    bool IsActive() const;

    // Layout sizes along one axis (0 horizontal, 1 vertical); false when this component has none.
    // Negative values mean "no opinion", as the usual layout system has it.
    virtual bool GetLayoutSizes(int axis, float& min, float& preferred, float& flexible) const {
        (void)axis, (void)min, (void)preferred, (void)flexible;
        return false;
    }

    // Run by the canvas pass on every refresh, in tree order: before layout (transitions, slider
    // visuals), after layout (scroll clamping). They must not call back into game code.
    virtual void OnBeforeLayout() {}
    virtual void OnAfterLayout() {}
    // Whether the canvas groups above allow interaction, as the running pass found them; valid in
    // OnBeforeLayout only (saves every selectable its own walk up the tree each refresh).
    bool passGroupsInteractable_ = true;

protected:
    explicit UIBehaviour(uint32_t kind) : kind_(kind) {}

    // Called by subclasses' ReadProperties so link errors can name the prefab node.
    void RememberSource(PropertyReader& r);
    // "prefab: node Path [Type]" when built from a prefab, else the object's path and type.
    std::string Where() const;
    // Resolves a link path relative to this object: "a/b" below it, ".." for the parent, "" for none.
    // A path that names nothing is an error naming the node and the property; null then.
    GameObject* ResolveLink(const char* property, const std::string& path) const;

private:
    friend class detail::UIPass;
    uint32_t kind_;
    std::string source_;
};

}  // namespace eng
