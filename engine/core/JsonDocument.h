#pragma once
// simdjson's document of a plain good JSON text: one the tree reader (OrderedJson.h) reads to the
// same values. It parses, names no member twice within one object, nests no deeper than
// kMaxJsonNesting and holds no \u escape. A reader that can walk the document goes without the
// tree; every other text is ParseOrderedJson's, for its verdict and its messages.
#include <functional>
#include <string_view>

#include <simdjson.h>

#include "engine/core/OrderedJson.h"

namespace eng {

// Calls `use` with the document and gives true, or false (and `use` is not called) for a text
// that is not plain. The document lives only during the call.
bool ReadPlainJson(std::string_view text, const std::function<void(simdjson::dom::element)>& use);

}  // namespace eng
