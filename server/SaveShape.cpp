/*
 * Parses the whole text of a save and turns simdjson's result and the kind of the top value into a
 * short fixed reason.
 */
#include "server/SaveShape.h"

#include <simdjson.h>

namespace server {

std::string SaveShapeProblem(const std::string& text, Top top) {
    // One parser per request thread, kept: its buffers grow to the largest save once.
    thread_local simdjson::dom::parser parser = [] {
        simdjson::dom::parser p;
        if (p.allocate(64 * 1024, kSaveMaxNesting) != simdjson::SUCCESS) p = simdjson::dom::parser();
        return p;
    }();
    // A failed allocation above leaves a parser with another depth limit, so each text is refused
    // rather than checked against the wrong one.
    if (parser.max_depth() != kSaveMaxNesting) return "not checkable";
    simdjson::dom::element root;
    simdjson::error_code e = parser.parse(text).get(root);
    if (e == simdjson::DEPTH_ERROR) return "nested deeper than the game reads";
    if (e != simdjson::SUCCESS) return "not JSON";
    if (root.is_object()) return std::string();
    if (top == Top::ObjectOrNull) return root.is_null() ? std::string() : "not an object or null";
    return "not an object";
}

}  // namespace server
