/*
 * Reads typed values out of one JSON object and remembers which keys were asked for. The Read
 * overloads fetch their value through Get, which marks the key, then check its shape and write
 * `out` only when it fits. Problems go through Error to the log and to the caller's list, if there
 * is one. Finish comes last and compares the object's keys with the marked ones.
 */
#include "engine/res/PropertyReader.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

// Keeps a reference to `props` and a plain pointer to `errors`, so both must outlive the reader.
// `errors` may be null.
PropertyReader::PropertyReader(const nlohmann::json& props, std::string context, std::vector<std::string>* errors,
                               GameObject* node)
    : props_(props), context_(std::move(context)), errors_(errors), node_(node) {}

bool PropertyReader::Has(const char* key) const { return props_.is_object() && props_.contains(key); }

// Marks the key before its shape is checked, so a value of the wrong type is reported once and not
// again as unknown. Has does not mark, so a key that is only tested with it still counts as
// unread.
const nlohmann::json* PropertyReader::Get(const char* key) {
    if (!Has(key)) return nullptr;
    if (std::find(used_.begin(), used_.end(), key) == used_.end()) used_.emplace_back(key);
    return &props_[key];
}

void PropertyReader::Error(const char* key, const std::string& message) {
    std::string line = context_ + ": property \"" + key + "\": " + message;
    Log::Error(line);
    if (errors_) errors_->push_back(line);
}

bool PropertyReader::Read(const char* key, std::string& out) {
    auto* v = Get(key);
    if (!v) return false;
    if (!v->is_string()) {
        Error(key, "expected a string");
        return false;
    }
    out = v->get<std::string>();
    return true;
}

bool PropertyReader::Read(const char* key, bool& out) {
    auto* v = Get(key);
    if (!v) return false;
    if (!v->is_boolean()) {
        Error(key, "expected true or false");
        return false;
    }
    out = v->get<bool>();
    return true;
}

// Accepts a float with a whole value: 3.0 reads as 3, while 3.5 is an error.
bool PropertyReader::Read(const char* key, int& out) {
    auto* v = Get(key);
    if (!v) return false;
    if (v->is_number_integer()) {
        out = v->get<int>();
        return true;
    }
    if (v->is_number_float() && v->get<double>() == static_cast<int>(v->get<double>())) {
        out = static_cast<int>(v->get<double>());
        return true;
    }
    Error(key, "expected an integer");
    return false;
}

bool PropertyReader::Read(const char* key, float& out) {
    // Goes through the double overload, which does the checking and reporting.
    double d = out;
    if (!Read(key, d)) return false;
    out = static_cast<float>(d);
    return true;
}

bool PropertyReader::Read(const char* key, double& out) {
    auto* v = Get(key);
    if (!v) return false;
    if (!v->is_number()) {
        Error(key, "expected a number");
        return false;
    }
    out = v->get<double>();
    return true;
}

// `out` needs room for maxN values. Elements the array lacks keep what the caller put there, which
// is how defaults work. A failure can leave `out` partly written, so callers pass a temporary.
static bool NumberArray(const nlohmann::json& v, size_t minN, size_t maxN, float* out) {
    if (!v.is_array() || v.size() < minN || v.size() > maxN) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

bool PropertyReader::Read(const char* key, Vec2& out) {
    auto* v = Get(key);
    if (!v) return false;
    float f[2];
    if (!NumberArray(*v, 2, 2, f)) {
        Error(key, "expected [x, y]");
        return false;
    }
    out = {f[0], f[1]};
    return true;
}

bool PropertyReader::Read(const char* key, Vec3& out) {
    auto* v = Get(key);
    if (!v) return false;
    float f[3] = {0, 0, 0};
    if (!NumberArray(*v, 2, 3, f)) {
        Error(key, "expected [x, y] or [x, y, z]");
        return false;
    }
    out = {f[0], f[1], f[2]};
    return true;
}

bool PropertyReader::Read(const char* key, Color& out) {
    auto* v = Get(key);
    if (!v) return false;
    if (v->is_string()) {
        Color c;
        if (Color::FromHex(v->get<std::string>().c_str(), c)) {
            out = c;
            return true;
        }
        Error(key, "expected \"#RRGGBB\" or \"#RRGGBBAA\"");
        return false;
    }
    // Preset to 1 so that [r, g, b] gets full alpha. The values are not checked against 0..1.
    float f[4] = {1, 1, 1, 1};
    if (!NumberArray(*v, 3, 4, f)) {
        Error(key, "expected [r, g, b] or [r, g, b, a] or \"#RRGGBB\"");
        return false;
    }
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

bool PropertyReader::Read(const char* key, std::vector<std::string>& out) {
    auto* v = Get(key);
    if (!v) return false;
    // Elements are checked first because get would throw on a mixed list. An empty list is valid
    // and empties `out`.
    if (!v->is_array() || !std::all_of(v->begin(), v->end(), [](auto& e) { return e.is_string(); })) {
        Error(key, "expected a list of strings");
        return false;
    }
    out = v->get<std::vector<std::string>>();
    return true;
}

bool PropertyReader::Read(const char* key, std::vector<float>& out) {
    auto* v = Get(key);
    if (!v) return false;
    if (!v->is_array() || !std::all_of(v->begin(), v->end(), [](auto& e) { return e.is_number(); })) {
        Error(key, "expected a list of numbers");
        return false;
    }
    out = v->get<std::vector<float>>();
    return true;
}

// No shape is checked; even a JSON null counts as present.
bool PropertyReader::ReadJson(const char* key, nlohmann::json& out) {
    auto* v = Get(key);
    if (!v) return false;
    out = *v;
    return true;
}

void PropertyReader::Finish() {
    if (!props_.is_object()) return;
    for (auto it = props_.begin(); it != props_.end(); ++it) {
        // The prefab builder reads "type" itself to pick the component, so it is not marked here.
        if (it.key() == "type") continue;
        if (std::find(used_.begin(), used_.end(), it.key()) == used_.end()) Error(it.key().c_str(), "unknown property");
    }
}

}  // namespace eng
