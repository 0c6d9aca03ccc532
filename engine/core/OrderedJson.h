#pragma once
// JSON text into an ordered object tree (members in text order) in time linear in the text.
// The library's own ordered parse looks every member up by a linear search of its object before
// adding it, so an object of n members costs n squared steps; here each member is appended, and a
// member named twice is found through an index built once an object grows.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

enum class RepeatedMembers {
    Refuse,    // a member named twice refuses the text (saves: one text, one reading)
    LastWins,  // the later value replaces the earlier one in the earlier place, as the library does
};

// No text we read nests anywhere near this; a hostile one must not exhaust the stack on the way out.
inline constexpr size_t kMaxJsonNesting = 512;

// The parsed tree; none with `error` ("parse error at line 1, column 5: ...", "member \"a\" given
// twice", "nested deeper than 512") when the text is not JSON or is refused.
std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, RepeatedMembers repeated,
                                                       std::string& error);

}  // namespace eng
