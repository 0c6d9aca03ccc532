#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// 2D transform: position with z for ordering, rotation about z in degrees, scale.
// Hierarchy calls forward to the GameObject, which owns the children.
class Transform : public Component {
public:
    const char* TypeName() const override { return "Transform"; }

    // Local values.
    virtual Vec3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
    float localRotation() const { return localEuler_.z; }
    void SetLocalRotation(float degrees) { localEuler_.z = degrees; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    // World values (computed through the parent chain).
    Vec3 position() const;
    void SetPosition(Vec3 p);
    float rotation() const;  // world z rotation, degrees
    void SetRotation(float degrees);
    Vec3 eulerAngles() const { return {0, 0, rotation()}; }
    Vec3 lossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;
    void Translate(Vec3 delta) { SetLocalPosition(localPosition() + delta); }
    Vec3 up() const;
    Vec3 right() const;

    // Hierarchy.
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // "a/b/c" below this transform, inactive children included; null when absent.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    Transform* root() const;

protected:
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace eng
