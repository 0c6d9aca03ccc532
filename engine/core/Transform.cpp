/*
 * Turns local positions, rotations and scales into world values and back by walking the parent
 * chain. No world value is cached, so a changed parent shows in the next call. TransformPoint and
 * InverseTransformPoint are the two directions, and position and SetPosition are built on them.
 * Local positions go through the virtual localPosition and SetLocalPosition, so a subclass that
 * derives its position takes part too. Hierarchy calls forward to the GameObject and fall back to
 * null, 0, -1 or no action without one.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {

namespace {
Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
std::string Component::GetName() const { return gameObject_ ? gameObject_->name : std::string(); }
const std::string& Component::tag() const {
    // Static, so the returned reference stays valid after the call when there is no object.
    static const std::string none;
    return gameObject_ ? gameObject_->tag : none;
}
bool Component::CompareTag(const std::string& t) const { return gameObject_ && gameObject_->tag == t; }

// Scales, rotates, then translates, and hands the result to the parent as a point in its space.
// With scale 2, rotation 90 and position (5, 0), local (1, 0) becomes (2, 0), then (0, 2), then
// (5, 2).
Vec3 Transform::TransformPoint(Vec3 p) const {
    Vec3 lp = localPosition();
    Vec2 xy = Rotate({p.x * localScale_.x, p.y * localScale_.y}, localEuler_.z);
    Vec3 q{lp.x + xy.x, lp.y + xy.y, lp.z + p.z * localScale_.z};
    Transform* par = parent();
    return par ? par->TransformPoint(q) : q;
}

Vec3 Transform::InverseTransformPoint(Vec3 w) const {
    Transform* par = parent();
    // The ancestors are undone first, because the steps of TransformPoint have to be taken back in
    // reverse order.
    Vec3 p = par ? par->InverseTransformPoint(w) : w;
    Vec3 lp = localPosition();
    Vec2 d = Rotate({p.x - lp.x, p.y - lp.y}, -localEuler_.z);
    // An axis scaled to 0 cannot be inverted; it yields 0 instead of an infinite or NaN
    // coordinate.
    auto safe = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {safe(d.x, localScale_.x), safe(d.y, localScale_.y), safe(p.z - lp.z, localScale_.z)};
}

Vec3 Transform::TransformDirection(Vec3 d) const {
    Vec2 r = Rotate({d.x, d.y}, rotation());
    return {r.x, r.y, d.z};
}

Vec3 Transform::position() const {
    Transform* par = parent();
    return par ? par->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vec3 p) {
    Transform* par = parent();
    SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

float Transform::rotation() const {
    float r = 0;
    for (const Transform* t = this; t; t = t->parent()) r += t->localEuler_.z;
    return r;
}

void Transform::SetRotation(float degrees) {
    Transform* par = parent();
    // With the parent at 30, asking for 90 stores a local 60. The angle is not wrapped.
    localEuler_.z = degrees - (par ? par->rotation() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* t = parent(); t; t = t->parent()) {
        s.x *= t->localScale_.x;
        s.y *= t->localScale_.y;
        s.z *= t->localScale_.z;
    }
    return s;
}

Vec3 Transform::up() const { return TransformDirection({0, 1, 0}); }
Vec3 Transform::right() const { return TransformDirection({1, 0, 0}); }

Transform* Transform::parent() const {
    GameObject* p = gameObject_ ? gameObject_->parent() : nullptr;
    return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    if (gameObject_) gameObject_->SetParent(p ? p->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return gameObject_ ? gameObject_->childCount() : 0; }

Transform* Transform::GetChild(int index) const {
    GameObject* c = gameObject_ ? gameObject_->GetChild(index) : nullptr;
    return c ? c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* c = gameObject_ ? gameObject_->FindChild(path) : nullptr;
    return c ? c->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return gameObject_ ? gameObject_->GetSiblingIndex() : -1; }
void Transform::SetSiblingIndex(int index) {
    if (gameObject_) gameObject_->SetSiblingIndex(index);
}
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// The walk starts at this transform, so it counts as a child of itself; a null `other` gives
// false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

}  // namespace eng
