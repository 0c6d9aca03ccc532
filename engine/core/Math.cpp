/*
 * Turns colour text into a Color, two hex digits per channel, and writes the result only after the
 * whole text has been accepted.
 */
#include "engine/core/Math.h"

#include <cstring>

namespace eng {

bool Color::FromHex(const char* text, Color& out) {
    if (!text) return false;
    if (*text == '#') ++text;
    size_t n = std::strlen(text);
    if (n != 6 && n != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" yields 255, 128, 0, 255,
    // hence about 1, 0.5, 0, 1.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        unsigned byte = 0;
        for (int k = 0; k < 2; ++k) {
            char c = text[i * 2 + static_cast<size_t>(k)];
            unsigned d;
            if (c >= '0' && c <= '9') d = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') d = static_cast<unsigned>(c - 'A' + 10);
            else return false;
            byte = byte * 16 + d;
        }
        v[i] = byte;
    }
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
}

}  // namespace eng
