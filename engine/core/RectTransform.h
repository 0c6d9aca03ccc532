#pragma once
#include "engine/core/Transform.h"

namespace eng {

// UI transform: the anchored position and size are the truth; the local position is derived from
// them and from the parent's rectangle, so tweens that move a local position work on UI too.
class RectTransform : public Transform {
public:
    const char* TypeName() const override { return "RectTransform"; }

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    Vec3 localPosition() const override;
    void SetLocalPosition(Vec3 p) override;

    // The rectangle in local space (relative to the pivot), as the usual engines define it.
    Rect rect() const;
    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    // World-space corners: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vec3 out[4]) const;
    // World-space axis-aligned bounds (rotation ignored beyond the corners).
    Rect worldRect() const;
    bool ContainsWorldPoint(Vec2 p) const;


    // Size used for a rect without a RectTransform parent (the virtual screen for root canvases).
    static Vec2 rootSize();
    static void SetRootSize(Vec2 size);

private:
    Rect parentRect() const;
};

}  // namespace eng
