#pragma once
// A text's geometry and the effects that bend it. A text is built as one quad per code point of
// what it shows (line breaks and spaces dropped at a wrap are quads of no size), corners in the
// order lower-left, upper-left, upper-right, lower-right; its vertex stream lists each quad's two
// triangles as corners 0, 1, 2, 2, 3, 0, six vertices a code point. Effects on the text's object
// change the quads every time the text is drawn, in component order, and both backends draw the
// moved glyphs (the window where they land, the headless draw list as per-glyph offsets).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

class Graphic;

struct UIVertex {
    Vec3 position;
    Color color = Color::white();
    Vec2 uv0;
};

class VertexHelper {
public:
    // Quad corners held.
    int currentVertCount() const { return static_cast<int>(verts_.size()); }
    // Triangle corners: six a quad.
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    // Out-of-range indices leave `v` as it is (a broken effect cannot read past the mesh).
    void PopulateUIVertex(UIVertex& v, int i) const;
    void SetUIVertex(const UIVertex& v, int i);
    void AddVert(const UIVertex& v) { verts_.push_back(v); }
    void AddTriangle(int a, int b, int c);
    // Four corners and the two triangles 0, 1, 2 and 2, 3, 0.
    void AddQuad(const UIVertex (&corners)[4]);
    // The corners again in triangle order: 6 a quad.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    void Clear() {
        verts_.clear();
        indices_.clear();
    }

private:
    std::vector<UIVertex> verts_;
    std::vector<int> indices_;
};

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

// Base of the mesh effects placed beside a text; an inactive one is skipped.
class BaseMeshEffect : public Behaviour, public IMeshModifier {
public:
    bool IsActive() const { return isActiveAndEnabled(); }
    Graphic* graphic() const;
};

}  // namespace eng
