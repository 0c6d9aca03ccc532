#pragma once
// An invisible hit area shaped by the polygon collider on the same object: it draws nothing and
// takes a tap only inside the polygon, so a tap beside it reaches whatever lies below.
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

class UIPolygon : public eng::Image {
    ENG_COMPONENT(UIPolygon)
public:
    // Found on first use and kept.
    eng::Ref<eng::PolygonCollider2D> polygon;

    bool HasGeometry() const override { return false; }
    // The point in the canvas's world space: for an overlay canvas, which has no camera, the screen
    // point is the world point. Without a polygon on the object it takes nothing (an error line, once).
    bool IsRaycastLocationValid(eng::Vec2 worldPoint) const override;

private:
    mutable bool warned_ = false;
};
