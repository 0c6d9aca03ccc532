#include "server/SaveShape.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

using nlohmann::json;

class ShapeCheck {
public:
    explicit ShapeCheck(Top top) : top_(top) {}
    std::string problem;

    bool null() { return Value(top_ == Top::ObjectOrNull); }
    bool boolean(bool) { return Value(false); }
    bool number_integer(json::number_integer_t) { return Value(false); }
    bool number_unsigned(json::number_unsigned_t) { return Value(false); }
    bool number_float(json::number_float_t, const json::string_t&) { return Value(false); }
    bool string(json::string_t&) { return Value(false); }
    bool binary(json::binary_t&) { return Refuse("not JSON text"); }
    bool start_object(size_t) { return Open(true); }
    bool start_array(size_t) { return Open(false); }
    bool key(json::string_t&) { return true; }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) { return Refuse("not JSON"); }

private:
    Top top_;
    size_t depth_ = 0;
    bool started_ = false;

    bool Refuse(const char* why) {
        if (problem.empty()) problem = why;
        return false;
    }
    // A bare value at the top is fine only where the top may be null.
    bool Value(bool allowedAtTop) {
        if (depth_ == 0 && !started_) {
            started_ = true;
            if (!allowedAtTop) return Refuse(top_ == Top::Object ? "not an object" : "not an object or null");
        }
        return true;
    }
    bool Open(bool object) {
        if (depth_ == 0 && !started_) {
            started_ = true;
            if (!object) return Refuse(top_ == Top::Object ? "not an object" : "not an object or null");
        }
        if (depth_ >= kSaveMaxNesting) return Refuse("nested deeper than the game reads");
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }
};

}  // namespace

std::string SaveShapeProblem(std::string_view text, Top top) {
    ShapeCheck check(top);
    bool ok = false;
    try {
        ok = json::sax_parse(text.begin(), text.end(), &check);
    } catch (const json::exception&) {
        ok = false;
    }
    if (!ok && check.problem.empty()) check.problem = "not JSON";
    return ok ? std::string() : check.problem;
}

}  // namespace server
