/*
 * Answers hit tests with the object's polygon collider, which is looked up when needed and then
 * kept.
 */
#include "shell/display/UIPolygon.h"

#include "engine/core/GameObject.h"
#include "shell/log/tLog.h"

bool UIPolygon::IsRaycastLocationValid(eng::Vec2 worldPoint) const {
    // The method is const but has to store the collider it finds, and `polygon` is not mutable.
    auto& self = const_cast<UIPolygon&>(*this);
    if (!polygon && gameObject()) self.polygon = gameObject()->GetComponent<eng::PolygonCollider2D>();
    if (!polygon) {
        if (!warned_) tLog::LogError("UIPolygon on " + (gameObject() ? gameObject()->path() : std::string("?")) +
                                         " has no PolygonCollider2D",
                                     "");
        warned_ = true;
        return false;
    }
    return polygon->OverlapPoint(worldPoint);
}

REGISTER_COMPONENT(UIPolygon);
