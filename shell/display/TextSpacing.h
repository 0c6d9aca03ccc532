#pragma once
// Letter spacing of a UI text: every character of a line moves right by `_textSpacing` times its
// place in the line, so each line starts where it did.
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/MeshEffect.h"

class TextSpacing : public eng::BaseMeshEffect {
    ENG_COMPONENT(TextSpacing)
public:
    float _textSpacing = 1;

    void ModifyMesh(eng::VertexHelper& vh) override;
    void ReadProperties(eng::PropertyReader& r) override;
};

// The stream vertex k written back to the quad corner it came from (corners 0, 1, 2 and, for the
// second triangle, 3; the other two stream vertices repeat corners already written).
void WriteBackStreamVertex(eng::VertexHelper& vh, const eng::UIVertex& v, int k);
