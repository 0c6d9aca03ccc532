/*
 * Spreads a text's characters apart by editing the finished mesh in the triangle stream, where six
 * vertices in a row make up one character.
 */
#include "shell/display/TextSpacing2.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/res/PropertyReader.h"
#include "engine/ui/Graphic.h"
#include "shell/display/TextSpacing.h"
#include "shell/log/tLog.h"

void TextSpacing2::ModifyMesh(eng::VertexHelper& vh) {
    if (!IsActive() || vh.currentVertCount() == 0) return;
    if (!gameObject()->GetComponent<eng::Text>()) {
        tLog::LogError("Missing Text component", "");
        return;
    }
    std::vector<eng::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    const int count = vh.currentIndexCount();
    if (count < 7) return;
    for (int k = 6; k < count && k < static_cast<int>(stream.size()); ++k) {
        eng::UIVertex& v = stream[static_cast<size_t>(k)];
        // The integer division gives the character's index: with a spacing of 2, vertices 6 to 11
        // move by 2 and 12 to 17 by 4. The first six stay put, so the loop starts at 6.
        v.position.x += _textSpacing * static_cast<float>(k / 6);
        WriteBackStreamVertex(vh, v, k);
    }
}

void TextSpacing2::ReadProperties(eng::PropertyReader& r) { r.Read("_textSpacing", _textSpacing); }

REGISTER_COMPONENT(TextSpacing2);
