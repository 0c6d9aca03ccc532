/*
 * Gives bounds-checked access to a mesh's corners, appends quads, and expands the index list into
 * a flat run of corners. Effects find their graphic on the object they sit on.
 */
#include "engine/ui/MeshEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace eng {

void VertexHelper::PopulateUIVertex(UIVertex& v, int i) const {
    if (i >= 0 && i < currentVertCount()) v = verts_[static_cast<size_t>(i)];
}

void VertexHelper::SetUIVertex(const UIVertex& v, int i) {
    if (i >= 0 && i < currentVertCount()) verts_[static_cast<size_t>(i)] = v;
}

void VertexHelper::AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }

void VertexHelper::AddQuad(const UIVertex (&corners)[4]) {
    // Taken before the corners are pushed, so the triangles refer to this quad: with 8 corners
    // held they are 8, 9, 10 and 10, 11, 8.
    const int base = currentVertCount();
    for (const UIVertex& v : corners) verts_.push_back(v);
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base + 2, base + 3, base);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    for (int i : indices_) stream.push_back(verts_[static_cast<size_t>(i)]);
}

Graphic* BaseMeshEffect::graphic() const { return gameObject_ ? gameObject_->GetComponent<Graphic>() : nullptr; }

}  // namespace eng
