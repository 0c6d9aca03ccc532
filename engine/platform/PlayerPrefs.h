#pragma once
// Small stored preferences (volume, last slot, flags) in PlayerPrefs.json in the persistent data
// folder. Every change is written through atomically, so a crash never loses one.
#include <string>

namespace eng {

class PlayerPrefs {
public:
    static constexpr const char* kFileName = "PlayerPrefs.json";

    // Loads the file; a broken one is moved aside as PlayerPrefs.json.bad and we start empty.
    static void Init(const std::string& dataDir);

    // A key stored with another type gives the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    // NaN and infinities cannot be stored in JSON; they are refused with a warning.
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file now; the setters already do this.
    static bool Save();

    static void ResetForTest();
};

}  // namespace eng
