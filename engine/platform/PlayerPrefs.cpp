/*
 * Keeps all preferences in one flat JSON object in memory, which answers every read, and rewrites
 * the whole file after a change. Init has to come first, since it loads the object and sets
 * g_path. That path is also the permission to write: while it is empty, setters still change the
 * values for this run, but Save reports an error and leaves the disk alone.
 */
#include "engine/platform/PlayerPrefs.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

using nlohmann::json;

json g_values = json::object();
std::string g_path;

}  // namespace

void PlayerPrefs::Init(const std::string& dataDir) {
    // Starting from empty values and no path means a repeated Init cannot mix two folders, and an
    // early return leaves saving switched off.
    g_values = json::object();
    g_path.clear();
    std::string error;
    if (!Files::MakeDirs(dataDir, &error)) {
        Log::Error("PlayerPrefs: ", error);
        return;
    }
    g_path = Files::Join(dataDir, kFileName);
    // A missing file is the normal first run: the path stays set, and the first change creates the
    // file.
    if (!Files::Exists(g_path)) return;

    std::string text;
    if (!Files::ReadFile(g_path, text, &error)) {
        // Unreadable is not the same as broken: keep it and do not write over it.
        Log::Error("PlayerPrefs: ", error, "; preferences will not be saved");
        g_path.clear();
        return;
    }
    std::string problem;
    // Only a parsed object replaces g_values. Valid JSON of another kind, such as a list, is
    // treated like broken text, because the getters look values up by key.
    try {
        json loaded = json::parse(text);
        if (loaded.is_object()) g_values = std::move(loaded);
        else problem = "top level is not a JSON object";
    } catch (const json::parse_error& e) {
        problem = e.what();
    }
    if (problem.empty()) return;

    // Said only once it is so: in a read-only folder the file stays where it is.
    if (std::optional<std::string> aside = Files::MoveAside(g_path, &error)) {
        Log::Error("PlayerPrefs: cannot use ", g_path, ": ", problem, "; kept it as ", *aside, ", starting empty");
    } else {
        Log::Error("PlayerPrefs: cannot use ", g_path, ": ", problem, "; it could not be moved aside (", error,
                   "), starting empty; preferences will not be saved");
        // With the path cleared, later setters cannot overwrite the damaged file that is still in
        // place.
        g_path.clear();
    }
}

// The parser stores whole numbers without a minus sign as unsigned and negative ones as signed, so
// each kind gets its own range check. A stored 3000000000 is above 2147483647 and gives the
// default instead of a wrapped number.
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    auto it = g_values.find(key);
    if (it == g_values.end() || !it->is_number_integer()) return defaultValue;
    if (it->is_number_unsigned()) {
        auto u = it->get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u) : defaultValue;
    }
    auto i = it->get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(i);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    auto it = g_values.find(key);
    // Whole numbers are not converted: 1 in the file gives the default, 1.0 gives 1.
    if (it == g_values.end() || !it->is_number_float()) return defaultValue;
    return it->get<float>();
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto it = g_values.find(key);
    if (it == g_values.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    g_values[key] = value;
    Save();
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("PlayerPrefs: ", key, " not stored: value is not a finite number");
        return;
    }
    // Stored as a float even when whole, so it reads back as a float and not as an int.
    g_values[key] = static_cast<double>(value);
    Save();
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    g_values[key] = value;
    Save();
}

bool PlayerPrefs::HasKey(const std::string& key) { return g_values.contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
    // Deleting an unknown key changes nothing and so costs no write.
    if (g_values.erase(key) > 0) Save();
}

void PlayerPrefs::DeleteAll() {
    g_values = json::object();
    Save();
}

bool PlayerPrefs::Save() {
    if (g_path.empty()) {
        Log::Error("PlayerPrefs: no usable data folder, preferences not saved");
        return false;
    }
    std::string error;
    // Text that is not valid UTF-8 would make dump throw; the replace handler writes a
    // substitution character instead, so one bad string cannot block saving the rest.
    std::string text = g_values.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    if (Files::WriteFileAtomic(g_path, text, &error)) return true;
    Log::Error("PlayerPrefs: ", error);
    return false;
}

void PlayerPrefs::ResetForTest() {
    g_values = json::object();
    g_path.clear();
}

}  // namespace eng
