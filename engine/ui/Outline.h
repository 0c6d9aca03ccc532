#pragma once
// A text's outline: the glyphs drawn again four times behind the text, moved by
// ±effectDistance on each axis in effectColor. It moves no glyph of the text itself; the text's
// draw command carries the outline, and the window backend draws it.
#include "engine/core/Math.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/MeshEffect.h"

namespace eng {

class Outline : public BaseMeshEffect {
    ENG_COMPONENT(Outline)
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    // The text's own alpha fades the outline too.
    bool useGraphicAlpha = true;

    void ModifyMesh(VertexHelper&) override {}
    void ReadProperties(PropertyReader& r) override;
};

}  // namespace eng
