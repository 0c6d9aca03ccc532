/*
 * Spreads the characters of a text by moving vertices of its finished mesh. ModifyMesh splits the
 * displayed text at its line breaks, gives each line a range of the vertex stream and shifts the
 * vertices in it. WriteBackStreamVertex then carries each one from the stream, with six vertices a
 * character, to the mesh, with four.
 */
#include "shell/display/TextSpacing.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Utf8.h"
#include "engine/res/PropertyReader.h"
#include "engine/ui/Graphic.h"
#include "shell/display/Line.h"
#include "shell/log/tLog.h"

// Stream vertex 10 belongs to the second character: quad is 4 and 10 % 6 is 4, so it goes to mesh
// vertex 7. Vertices 9 and 11 write nothing.
void WriteBackStreamVertex(eng::VertexHelper& vh, const eng::UIVertex& v, int k) {
    const int quad = 4 * (k / 6);
    if (k % 6 < 3) vh.SetUIVertex(v, quad + k % 6);
    else if (k % 6 == 4) vh.SetUIVertex(v, quad + 3);
}

void TextSpacing::ModifyMesh(eng::VertexHelper& vh) {
    if (!IsActive() || vh.currentVertCount() == 0) return;
    auto* text = gameObject()->GetComponent<eng::Text>();
    if (!text) {
        tLog::LogError("Missing Text component", "");
        return;
    }
    std::vector<eng::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    const int size = static_cast<int>(stream.size());

    // Each line counts one character more for its line break, except the last.
    const std::string& shown = text->displayedText();
    std::vector<int32_t> lengths;
    size_t from = 0;
    for (;;) {
        size_t at = shown.find('\n', from);
        // Counts code points, not bytes, because a character takes six vertices however many bytes
        // it has. On the last line `at` is npos, and substr stops at the end of the text.
        lengths.push_back(static_cast<int32_t>(eng::Utf8::Decode(std::string_view(shown).substr(from, at - from)).size()));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    std::vector<Line> lines;
    for (size_t i = 0; i < lengths.size(); ++i) {
        const int32_t start = i == 0 ? 0 : lines.back().EndVertexIndex() + 1;
        // "AB\nCD" gives the first line vertices 0 to 17 and the second 18 to 29. A text of one
        // line still gets the extra character, and the k < size test below cuts it off.
        const bool last = i + 1 == lengths.size() && lengths.size() > 1;
        lines.emplace_back(start, last ? lengths[i] : lengths[i] + 1);
    }
    for (const Line& line : lines) {
        // Starts one character in, so the first stays put; with a spacing of 2 the second moves by
        // 2 and the third by 4.
        for (int k = line.StartVertexIndex() + 6; k <= line.EndVertexIndex() && k < size; ++k) {
            eng::UIVertex& v = stream[static_cast<size_t>(k)];
            v.position.x += _textSpacing * static_cast<float>((k - line.StartVertexIndex()) / 6);
            WriteBackStreamVertex(vh, v, k);
        }
    }
}

void TextSpacing::ReadProperties(eng::PropertyReader& r) { r.Read("_textSpacing", _textSpacing); }

REGISTER_COMPONENT(TextSpacing);
