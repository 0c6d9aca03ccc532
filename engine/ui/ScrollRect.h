#pragma once
// ScrollRect: moves its content inside its viewport by drags and mouse-wheel scrolls. Movement is
// clamped so the content never leaves the viewport's edges (content smaller than the viewport sits
// at its pivot side), or unrestricted; there is no elastic overshoot and no inertia. The clamp is
// also applied after layout, when the content changed size.
#include <string>

#include "engine/core/Math.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class RectTransform;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ENG_COMPONENT(ScrollRect)
public:
    enum class MovementType { Unrestricted, Clamped };

    ScrollRect() : UIBehaviour(kHooks) {}

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // default: the scroll rect itself
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    float scrollSensitivity = 1;
    // Fired with the normalised position whenever a drag, a scroll or a setter moves the content.
    UIEvent<Vec2> onValueChanged;

    RectTransform* viewRect() const;
    // 0 is the left/bottom end, 1 the right/top end.
    Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 v);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    void ReadProperties(PropertyReader& r) override;
    void OnPrefabLinked() override;
    void OnDisable() override { dragging_ = false; }

protected:
    void OnAfterLayout() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    bool Ready() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;  // in the viewport's space, grown to the viewport where smaller
    Vec2 CalculateOffset(Vec2 delta) const;
    float NormalizedPosition(int axis) const;
    void SetNormalized(float v, int axis);
    // Moves the content along the enabled axes; true when it moved.
    bool SetContentAnchoredPosition(Vec2 p);
    Vec2 LocalCursor(const PointerEventData& e) const;

    bool dragging_ = false;
    Vec2 pointerStartLocalCursor_, contentStartPosition_;
    std::string contentPath_, viewportPath_;
};

}  // namespace eng
