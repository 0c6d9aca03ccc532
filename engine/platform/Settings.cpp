/*
 * Builds one tree of settings from defaults and the settings file, with the file's values winning.
 * Defaults, kept names and hooks are collected first; Init then fills g_values, and the hooks run
 * on each way out of it, success or not. A file that lacks newer defaults is completed and written
 * back, while a damaged one is moved aside after its kept text values are rescued. The getters
 * look up dotted keys in g_values and give the caller's fallback when a key is missing or has the
 * wrong type.
 */
#include "engine/platform/Settings.h"

#include <limits>
#include <set>
#include <vector>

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
// Empty until Init, so a getter called earlier gives its fallback and not the default.
json g_values = json::object();
std::string g_path;
// Top-level names that came from the file itself, not from defaults.
std::set<std::string> g_fromFile;

// Function-local like Defaults(), so it is built on first use whatever the order of static
// initialisation.
std::set<std::string>& Kept() {
    static std::set<std::string> k;
    return k;
}
std::vector<std::function<void()>>& InitHooks() {
    static std::vector<std::function<void()>> h;
    return h;
}

// The end of the string token that starts at text[at] (just past its closing quote), or npos when
// the text stops first.
size_t StringEnd(std::string_view text, size_t at) {
    // A backslash skips the character after it, so an escaped quote does not end the string. In
    // "a\"b" the quote at index 3 is passed over and the one at index 5 ends it, giving 6.
    for (size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\') ++i;
        else if (text[i] == '"') return i + 1;
    }
    return std::string_view::npos;
}

// The kept settings still whole in a damaged text: a member of the top-level object, a text
// value. Strings are skipped as tokens, so braces and quotes inside them do not count.
json Salvage(std::string_view text) {
    // Works on raw text because the parser has already rejected it. With a as a kept name,
    // {"a":"x","b":{"a":"y"} lacks its last brace but still gives a = x; the inner a is at depth 2
    // and is ignored.
    json found = json::object();
    int depth = 0;
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '{' || c == '[') ++depth;
        else if (c == '}' || c == ']') --depth;
        if (c != '"') {
            ++i;
            continue;
        }
        size_t end = StringEnd(text, i);
        // An unclosed string swallows everything after it, so nothing further can be told apart.
        if (end == std::string_view::npos) break;
        std::string_view token = text.substr(i, end - i);
        i = end;
        if (depth != 1) continue;
        size_t colon = text.find_first_not_of(" \t\r\n", end);
        // A colon must follow, otherwise this string is a value that merely looks like a kept
        // name.
        if (colon == std::string_view::npos || text[colon] != ':') continue;
        // Parsing the token decodes its escapes. With exceptions off, a bad token comes back as a
        // discarded value, which fails is_string.
        json name = json::parse(token, nullptr, false);
        if (!name.is_string() || !Kept().count(name.get<std::string>())) continue;
        size_t value = text.find_first_not_of(" \t\r\n", colon + 1);
        // For any other kind of value the scan goes on from the end of the name, so brackets in
        // the value still count towards depth.
        if (value == std::string_view::npos || text[value] != '"') continue;
        size_t valueEnd = StringEnd(text, value);
        // A value cut off in the middle is dropped, not kept in part.
        if (valueEnd == std::string_view::npos) break;
        json v = json::parse(text.substr(value, valueEnd - value), nullptr, false);
        if (v.is_string() && !found.contains(name.get<std::string>())) found[name.get<std::string>()] = v;
        i = valueEnd;
    }
    return found;
}

bool RunInitHooks(bool result) {
    // Hooks run once g_values is filled, so they can read settings, and result passes through
    // unchanged to let Init return it directly.
    for (auto& h : InitHooks()) h();
    return result;
}

// Adds keys of `from` missing in `into`; values already present win, even with another type.
bool MergeMissing(json& into, const json& from) {
    bool added = false;
    for (auto it = from.begin(); it != from.end(); ++it) {
        auto found = into.find(it.key());
        if (found == into.end()) {
            into[it.key()] = it.value();
            added = true;
        } else if (found->is_object() && it->is_object()) {
            // The recursive call stands on the right of |= so that it runs even when added is
            // already true. A file holding only window.width 800 keeps it and gains height 1136
            // and logLevel.
            added |= MergeMissing(*found, *it);
        }
    }
    return added;
}

// The reverse of MergeMissing: values in from win. Objects merge key by key, so a default for
// window.width leaves window.height in place; anything else, lists included, is replaced whole.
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

// Later calls win over earlier ones. Init copies the defaults, so an addition made after it has no
// effect until the next Init.
void Settings::AddDefaults(const nlohmann::json& obj) {
    if (!obj.is_object()) {
        Log::Warning("Settings: defaults must be a JSON object, ignored");
        return;
    }
    Overlay(Defaults(), obj);
}

bool Settings::Init(const std::string& dataDir) {
    // Defaults go in first, so every failure below still leaves usable settings.
    g_values = Defaults();
    g_fromFile.clear();
    g_path.clear();
    std::string error;
    if (!Files::MakeDirs(dataDir, &error)) {
        Log::Error("Settings: ", error);
        return RunInitHooks(false);
    }
    g_path = Files::Join(dataDir, kFileName);
    // On a first run the defaults are written out, which gives the player a file to edit.
    if (!Files::Exists(g_path)) return RunInitHooks(WriteValues());

    std::string text;
    if (!Files::ReadFile(g_path, text, &error)) {
        // Leave it alone: we cannot tell what is in it.
        Log::Error("Settings: ", error, "; using defaults");
        return RunInitHooks(true);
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
        // The names must be recorded before the merge below, or added defaults would count as read
        // from the file.
        for (auto it = g_values.begin(); it != g_values.end(); ++it) g_fromFile.insert(it.key());
        // A file that already has every default is not rewritten.
        return RunInitHooks(MergeMissing(g_values, Defaults()) ? WriteValues() : true);
    }

    // g_values still holds the defaults here, since the damaged text never replaced it; the
    // rescued values are laid over them.
    json saved = Salvage(text);
    std::string keptNames;
    for (auto it = saved.begin(); it != saved.end(); ++it) {
        g_values[it.key()] = it.value();
        g_fromFile.insert(it.key());
        keptNames += (keptNames.empty() ? "" : ", ") + it.key();
    }
    const std::string with = keptNames.empty() ? "" : " with " + keptNames + " read from it";
    // Said only once it is so: in a read-only folder the file stays where it is.
    std::optional<std::string> aside = Files::MoveAside(g_path, &error);
    if (!aside) {
        Log::Error("Settings: cannot use ", g_path, ": ", problem, "; it could not be moved aside (", error,
                   "), using defaults", with, " for this run");
        // Nothing is written on this path, because the damaged file is still there and would be
        // lost.
        return RunInitHooks(false);
    }
    Log::Error("Settings: cannot use ", g_path, ": ", problem, "; kept it as ", *aside, ", using defaults", with);
    return RunInitHooks(WriteValues());
}

// Takes a plain top-level name, not a dotted path, and must be called before Init to have an
// effect.
void Settings::KeepThroughDamage(const std::string& key) { Kept().insert(key); }

// Compares whole top-level names: window can be found, window.width is not looked up inside it.
bool Settings::ReadFromFile(const std::string& key) { return g_fromFile.count(key) > 0; }

void Settings::AddInitHook(std::function<void()> fn) { InitHooks().push_back(std::move(fn)); }

const nlohmann::json& Settings::Raw() { return g_values; }

// Walks one object per dotted part: window.width goes to window, then width. An empty part, as in
// an empty key or a..b, finds nothing. The pointer leads into g_values, so it must not be held
// across Init or ResetForTest.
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
        // A number that is too large, such as 3000000000, falls out of the branch to the warning
        // below and gives the fallback.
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
    // Whole numbers are accepted too, so 2 in the file reads as 2.0.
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

// Drops defaults added by modules as well, but leaves kept names and hooks registered.
void Settings::ResetForTest() {
    Defaults() = BuiltInDefaults();
    g_values = json::object();
    g_fromFile.clear();
    g_path.clear();
}

}  // namespace eng
