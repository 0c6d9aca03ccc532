#pragma once
// One line of a text in its vertex stream (six vertices a code point, the line break counted as
// one when the line has one).
#include <cstdint>

class Line {
public:
    Line(int32_t startVertexIndex, int32_t length)
        : StartVertexIndex_(startVertexIndex), EndVertexIndex_(startVertexIndex + 6 * length - 1), VertexCount_(6 * length) {}

    int32_t StartVertexIndex() const { return StartVertexIndex_; }
    int32_t EndVertexIndex() const { return EndVertexIndex_; }
    int32_t VertexCount() const { return VertexCount_; }

private:
    int32_t StartVertexIndex_;
    int32_t EndVertexIndex_;
    int32_t VertexCount_;
};
