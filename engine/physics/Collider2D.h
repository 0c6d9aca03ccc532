#pragma once
// Colliders for the physics queries. They sit on their object's layer and take their world shape
// from its transform (position, z rotation, scale). A collider is known to the queries while its
// object is active in the hierarchy and the collider is enabled. Nothing moves by physics.
//
// Plain fields where any value is fine; setters where a value is checked.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Shape2D.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {

class Collider2D : public Component {
public:
    Collider2D();
    Collider2D(const Collider2D& o);
    ~Collider2D() override;
    Collider2D& operator=(const Collider2D&) = delete;

    Vec2 offset;             // local, scaled and rotated with the object
    bool isTrigger = false;  // kept for the game's own use; queries find triggers too

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, on a live object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // World axis-aligned bounds of the shape.
    Rect bounds() const;
    bool OverlapPoint(Vec2 worldPoint) const;

    // Creation order: the tie-break of equal query distances.
    uint64_t creationIndex() const { return creation_; }

    // The world shape, into a buffer the caller reuses.
    virtual void BuildShape(detail::Shape2D& out) const = 0;

    void ReadProperties(PropertyReader& r) override;

protected:
    void OnActiveChanged() override;
    // Where a bad value set from code is reported: the object's path.
    std::string Where() const;

private:
    void Refresh();
    bool enabled_ = true;
    bool registered_ = false;
    uint64_t creation_;
};

class CircleCollider2D : public Collider2D {
    ENG_COMPONENT(CircleCollider2D)
public:
    float radius() const { return radius_; }
    // Negative radii are refused with an error; the radius stays.
    void SetRadius(float r);
    void BuildShape(detail::Shape2D& out) const override;
    void ReadProperties(PropertyReader& r) override;
    std::string DumpInfo() const override;

private:
    float radius_ = 0.5f;
};

class BoxCollider2D : public Collider2D {
    ENG_COMPONENT(BoxCollider2D)
public:
    Vec2 size() const { return size_; }
    // Negative sides are refused with an error; the size stays.
    void SetSize(Vec2 s);
    void BuildShape(detail::Shape2D& out) const override;
    void ReadProperties(PropertyReader& r) override;
    std::string DumpInfo() const override;

private:
    Vec2 size_{1, 1};
};

// One closed outline, local to the object (offset added); concave outlines work.
class PolygonCollider2D : public Collider2D {
    ENG_COMPONENT(PolygonCollider2D)
public:
    const std::vector<Vec2>& points() const { return points_; }
    // Fewer than three points are refused with an error; the outline stays.
    void SetPoints(std::vector<Vec2> pts);
    void BuildShape(detail::Shape2D& out) const override;
    void ReadProperties(PropertyReader& r) override;
    std::string DumpInfo() const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
};

namespace detail {
// The colliders the queries see, in no particular order.
const std::vector<Collider2D*>& RegisteredColliders();
}  // namespace detail

}  // namespace eng
