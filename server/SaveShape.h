#pragma once
// What the server checks of a save before storing it: the shape the game's own save reader
// insists on, so a stored slot can always be loaded again. Checked with simdjson, which reads the
// whole text (its UTF-8 included) at memory speed and stops at the first level too deep.
#include <cstddef>
#include <string>
#include <string_view>

namespace server {

// The game's save reader refuses a text nested deeper than this (objects and lists together).
inline constexpr size_t kSaveMaxNesting = 512;

enum class Top { Object, ObjectOrNull };

// Empty when `text` is JSON whose top is as `top` asks and that nests no deeper than
// kSaveMaxNesting; else why not, in a few words (never a piece of the text). A string with room
// for simdjson's padding past its end is read where it is, any other text is copied first.
std::string SaveShapeProblem(const std::string& text, Top top);

}  // namespace server
