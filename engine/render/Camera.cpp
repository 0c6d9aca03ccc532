/*
 * Converts points between world, viewport and screen, and keeps a list of the existing cameras
 * from which main() picks one. The conversions between world and screen go through the viewport
 * both ways, so viewSize and the transform's position settle them all. Nothing is cached: a new
 * size, position or screen counts from the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/res/PropertyReader.h"

namespace eng {

namespace {
std::vector<Camera*> g_cameras;  // creation order

// The walk up the parents rules out a camera that sits below an object no longer alive.
bool Live(const Camera* c) {
    if (!c->alive() || !c->isActiveAndEnabled()) return false;
    for (const GameObject* g = c->gameObject(); g; g = g->parent())
        if (!g->alive()) return false;
    return true;
}
}  // namespace

Camera::Camera() { g_cameras.push_back(this); }
// Written out because a default copy would not enter the list, and the destructor relies on
// finding the camera there. A new field has to be copied here too.
Camera::Camera(const Camera& o) : Behaviour(o), orthographicSize(o.orthographicSize), backgroundColor(o.backgroundColor) {
    g_cameras.push_back(this);
}
Camera::~Camera() { g_cameras.erase(std::find(g_cameras.begin(), g_cameras.end(), this)); }

Camera* Camera::main() {
    Camera* any = nullptr;
    for (Camera* c : g_cameras) {
        if (!Live(c)) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        if (!any) any = c;
    }
    return any;
}

// With orthographicSize 5 on a 568 x 1136 screen the height is 10, the aspect 0.5 and the width 5;
// pixelsPerUnit is then 1136 / 10 = 113.6.
Vec2 Camera::viewSize() const {
    Vec2 screen = Renderer::screenSize();
    // A zero or negative size would turn every conversion into infinities; draw very close instead.
    float h = 2 * std::max(orthographicSize, 1e-4f);
    float aspect = screen.y > 0 ? screen.x / screen.y : 1.0f;
    return {h * aspect, h};
}

float Camera::pixelsPerUnit() const { return Renderer::screenSize().y / viewSize().y; }

// The camera's position lands on 0.5: with the camera at x 2 and a view 5 wide, world x 3.25 gives
// 1.25 / 5 + 0.5 = 0.75.
Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
    Vec3 c = transform()->position();
    Vec2 v = viewSize();
    return {(w.x - c.x) / v.x + 0.5f, (w.y - c.y) / v.y + 0.5f, w.z - c.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 p) const {
    Vec3 c = transform()->position();
    Vec2 v = viewSize();
    return {c.x + (p.x - 0.5f) * v.x, c.y + (p.y - 0.5f) * v.y, c.z + p.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 p) const {
    Vec2 s = Renderer::screenSize();
    return {p.x * s.x, p.y * s.y, p.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 p) const {
    Vec2 s = Renderer::screenSize();
    // A screen side of zero gives 0 instead of a division by zero.
    return {s.x > 0 ? p.x / s.x : 0, s.y > 0 ? p.y / s.y : 0, p.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }
Vec3 Camera::ScreenToWorldPoint(Vec3 p) const { return ViewportToWorldPoint(ScreenToViewportPoint(p)); }

void Camera::ReadProperties(PropertyReader& r) {
    // Read into a local, so a refused size never reaches the field.
    float size = orthographicSize;
    if (r.Read("orthographicSize", size)) {
        if (size > 0) orthographicSize = size;
        else r.Error("orthographicSize", "must be above 0; " + std::to_string(orthographicSize) + " kept");
    }
    r.Read("backgroundColor", backgroundColor);
}

std::string Camera::DumpInfo() const {
    std::ostringstream s;
    s << "size " << orthographicSize;
    return s.str();
}

REGISTER_COMPONENT(Camera);

}  // namespace eng
