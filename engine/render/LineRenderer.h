#pragma once
// A polyline through its positions, in world space or local to the object, `width` world units wide.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Targets.h"
#include "engine/render/WorldRenderer.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {

class LineRenderer : public WorldRenderer, public IColorTarget {
    ENG_COMPONENT(LineRenderer)
public:
    bool useWorldSpace = true;
    Color color = Color::white();

    float width() const { return width_; }
    void SetWidth(float w);  // negative refused
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int n);  // new positions start at the origin; negative refused
    Vec3 GetPosition(int index) const;
    void SetPosition(int index, Vec3 p);  // out of range: an error, nothing changes
    const std::vector<Vec3>& positions() const { return positions_; }
    void SetPositions(std::vector<Vec3> points) { positions_ = std::move(points); }

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    void Emit(const Camera& camera, DrawList& out) const override;
    void ReadProperties(PropertyReader& r) override;
    std::string DumpInfo() const override;

private:
    std::string Where() const;
    float width_ = 0.1f;
    std::vector<Vec3> positions_;
};

}  // namespace eng
