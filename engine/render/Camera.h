#pragma once
// Orthographic camera: it sees 2 x orthographicSize world units of height around its position, as
// wide as the virtual screen's aspect allows (Renderer::screenSize(), 1136 high unless --screen says
// otherwise). Screen points are virtual-screen pixels with the origin at the lower left; viewport
// points run 0..1 across the view. The z of a screen or viewport point is the distance in front of
// the camera, as in the usual engines. The camera's rotation and scale are not used.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {

class Camera : public Behaviour {
    ENG_COMPONENT(Camera)
public:
    Camera();
    Camera(const Camera& o);
    ~Camera() override;

    float orthographicSize = 5;  // half the view height, world units
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

    // The first active, enabled camera tagged "MainCamera" (creation order); failing that the first
    // active, enabled camera at all, so a scene that forgot the tag still shows something. Null
    // when there is no camera.
    static Camera* main();

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    // Screen pixels per world unit at the current size.
    float pixelsPerUnit() const;

    void ReadProperties(PropertyReader& r) override;
    std::string DumpInfo() const override;

private:
    Vec2 viewSize() const;  // world units
};

}  // namespace eng
