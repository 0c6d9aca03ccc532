#pragma once
// The rich-text colour tags the game writes into texts: <color=#RRGGBB>, <color=#RRGGBBAA> and
// named colours such as <color=red>, closed by </color>, nested freely. A tag without its partner,
// a colour nobody can read and any other tag are shown as written, as the usual engines do.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng::RichText {

struct Run {
    std::string text;
    bool hasColor = false;  // false: the text's own colour
    Color color;
};

// Coloured pieces in order; neighbours of the same colour are merged, empty pieces dropped.
std::vector<Run> Parse(std::string_view text);
// The text without its tags.
std::string Strip(std::string_view text);
// "#RRGGBB", "#RRGGBBAA" or a colour name; false when unreadable.
bool ParseColor(std::string_view value, Color& out);

}  // namespace eng::RichText
