#include "engine/platform/Settings.h"

#include <limits>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

using nlohmann::json;

json BuiltInDefaults() {
    return json{{"logLevel", "info"}, {"window", {{"width", 640}, {"height", 1136}}}};
}

// Function-local: modules may add their defaults from static initialisers.
json& Defaults() {
    static json d = BuiltInDefaults();
    return d;
}
json g_values = json::object();
std::string g_path;

// Adds keys of `from` missing in `into`; values already present win, even with another type.
bool MergeMissing(json& into, const json& from) {
    bool added = false;
    for (auto it = from.begin(); it != from.end(); ++it) {
        auto found = into.find(it.key());
        if (found == into.end()) {
            into[it.key()] = it.value();
            added = true;
        } else if (found->is_object() && it->is_object()) {
            added |= MergeMissing(*found, *it);
        }
    }
    return added;
}

void Overlay(json& into, const json& from) {
    for (auto it = from.begin(); it != from.end(); ++it) {
        auto found = into.find(it.key());
        if (found != into.end() && found->is_object() && it->is_object()) Overlay(*found, *it);
        else into[it.key()] = it.value();
    }
}

bool WriteValues() {
    std::string error;
    std::string text = g_values.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    if (Files::WriteFileAtomic(g_path, text, &error)) return true;
    Log::Error("Settings: ", error);
    return false;
}

void WrongType(const std::string& key, const char* wanted) {
    Log::Warning("Settings: ", key, " in ", g_path, " should be ", wanted, "; using the fallback");
}

}  // namespace

void Settings::AddDefaults(const nlohmann::json& obj) {
    if (!obj.is_object()) {
        Log::Warning("Settings: defaults must be a JSON object, ignored");
        return;
    }
    Overlay(Defaults(), obj);
}

bool Settings::Init(const std::string& dataDir) {
    g_values = Defaults();
    g_path.clear();
    std::string error;
    if (!Files::MakeDirs(dataDir, &error)) {
        Log::Error("Settings: ", error);
        return false;
    }
    g_path = Files::Join(dataDir, kFileName);
    if (!Files::Exists(g_path)) return WriteValues();

    std::string text;
    if (!Files::ReadFile(g_path, text, &error)) {
        // Leave it alone: we cannot tell what is in it.
        Log::Error("Settings: ", error, "; using defaults");
        return true;
    }
    json loaded;
    std::string problem;
    try {
        loaded = json::parse(text);
        if (!loaded.is_object()) problem = "top level is not a JSON object";
    } catch (const json::parse_error& e) {
        problem = e.what();
    }
    if (problem.empty()) {
        g_values = std::move(loaded);
        return MergeMissing(g_values, Defaults()) ? WriteValues() : true;
    }

    const std::string aside = g_path + ".bad";
    Log::Error("Settings: cannot use ", g_path, ": ", problem, "; kept it as ", aside, ", using defaults");
    if (!Files::Rename(g_path, aside, &error)) {
        Log::Error("Settings: ", error);
        return false;
    }
    return WriteValues();
}

const nlohmann::json& Settings::Raw() { return g_values; }

const nlohmann::json* Settings::Find(const std::string& key) {
    const json* node = &g_values;
    size_t start = 0;
    for (;;) {
        size_t dot = key.find('.', start);
        std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (part.empty() || !node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string::npos) return node;
        start = dot + 1;
    }
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
    const json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_string()) {
        WrongType(key, "a string");
        return fallback;
    }
    return v->get<std::string>();
}

int Settings::GetInt(const std::string& key, int fallback) {
    const json* v = Find(key);
    if (!v) return fallback;
    if (v->is_number_unsigned()) {
        auto u = v->get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
    } else if (v->is_number_integer()) {
        auto i = v->get<std::int64_t>();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) return static_cast<int>(i);
    }
    WrongType(key, "a whole number in int range");
    return fallback;
}

float Settings::GetFloat(const std::string& key, float fallback) {
    const json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_number()) {
        WrongType(key, "a number");
        return fallback;
    }
    return v->get<float>();
}

bool Settings::GetBool(const std::string& key, bool fallback) {
    const json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        WrongType(key, "true or false");
        return fallback;
    }
    return v->get<bool>();
}

void Settings::ResetForTest() {
    Defaults() = BuiltInDefaults();
    g_values = json::object();
    g_path.clear();
}

}  // namespace eng
