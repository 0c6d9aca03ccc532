#pragma once
// Letter spacing counted over the whole text: the k-th character moves by `_textSpacing` times k,
// line breaks included, so later lines move further than the first.
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/MeshEffect.h"

class TextSpacing2 : public eng::BaseMeshEffect {
    ENG_COMPONENT(TextSpacing2)
public:
    float _textSpacing = 1;

    void ModifyMesh(eng::VertexHelper& vh) override;
    void ReadProperties(eng::PropertyReader& r) override;
};
