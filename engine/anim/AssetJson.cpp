/*
 * Turns loosely typed JSON into checked C++ values. ParseObject makes the root object, then the
 * readers pull single keys out of it or out of nested objects, each passing a context string that
 * Key extends into the place named in the error line. Nothing here throws on a wrong shape or
 * keeps state between calls.
 */
#include "engine/anim/AssetJson.h"

#include "engine/res/Resources.h"

#include <cstring>

#include "engine/core/Log.h"

namespace eng::anim_json {

void Error(const std::string& context, const std::string& message) { Log::Error(context, ": ", message); }

namespace {
// "Anim/Ship.controller: " + "states" or "Anim/Ship.controller: states[1]" + ".clip".
std::string Key(const std::string& context, const char* key) {
    // The size test comes first because size() - 2 would wrap around on a shorter string.
    if (context.size() >= 2 && context.compare(context.size() - 2, 2, ": ") == 0) return context + key;
    return context + "." + key;
}
}  // namespace

void CheckKeys(const nlohmann::json& obj, std::initializer_list<const char*> allowed, const std::string& context) {
    if (!obj.is_object()) return;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool known = false;
        for (const char* a : allowed)
            if (it.key() == a) known = true;
        if (!known) Error(Key(context, it.key().c_str()), "unknown key");
    }
}

bool ReadString(const nlohmann::json& obj, const char* key, std::string& out, const std::string& context) {
    // The contains test must precede obj[key]: on a const object, nlohmann's operator[] with an
    // absent key is undefined behaviour. On every false return `out` is untouched, so a default
    // set beforehand survives.
    if (!obj.is_object() || !obj.contains(key)) return false;
    const auto& v = obj[key];
    if (!v.is_string()) {
        Error(Key(context, key), "expected a string");
        return false;
    }
    out = v.get<std::string>();
    return true;
}

bool ReadNumber(const nlohmann::json& obj, const char* key, float& out, const std::string& context) {
    if (!obj.is_object() || !obj.contains(key)) return false;
    const auto& v = obj[key];
    if (!v.is_number()) {
        Error(Key(context, key), "expected a number");
        return false;
    }
    // Integers pass is_number too, but float is exact only up to 2^24: 16777217 becomes 16777216.
    out = v.get<float>();
    return true;
}

bool ReadBool(const nlohmann::json& obj, const char* key, bool& out, const std::string& context) {
    if (!obj.is_object() || !obj.contains(key)) return false;
    const auto& v = obj[key];
    if (!v.is_boolean()) {
        Error(Key(context, key), "expected true or false");
        return false;
    }
    out = v.get<bool>();
    return true;
}

const nlohmann::json* ReadArray(const nlohmann::json& obj, const char* key, const std::string& context) {
    if (!obj.is_object() || !obj.contains(key)) return nullptr;
    const auto& v = obj[key];
    if (!v.is_array()) {
        Error(Key(context, key), "expected a list");
        return nullptr;
    }
    // Points into `obj`, so it lives no longer than that; an empty list is non-null.
    return &v;
}

bool ParseObject(const std::string& text, const std::string& path, const char* what, nlohmann::json& out) {
    std::string err;
    if (!ParseJson(text, out, &err)) {
        Error(path, err);
        return false;
    }
    // Valid JSON such as [1, 2] stops here, with `out` already overwritten.
    if (!out.is_object()) {
        Error(path, what);
        return false;
    }
    return true;
}

}  // namespace eng::anim_json
