#pragma once
// tidemark.json in the persistent data folder: read once at start, created with the defaults on
// first start. Keys the player added by hand are kept; keys a newer build knows are filled in.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class Settings {
public:
    static constexpr const char* kFileName = "tidemark.json";

    // Merges default keys (nested objects merge key by key); call before Init.
    static void AddDefaults(const nlohmann::json& obj);
    // False only when the folder cannot be created or written. A broken file is moved aside
    // as tidemark.json.bad and replaced by the defaults, with the kept settings (below) that
    // can still be read in it.
    static bool Init(const std::string& dataDir);

    // A top-level text setting that a damaged file must not lose (a cipher key: a new one leaves
    // everything written with the old one unreadable). It is read out of the damaged text when it
    // can still be found there whole.
    static void KeepThroughDamage(const std::string& key);
    // Whether the top-level `key` came from the file at the last Init (or from the damaged text),
    // not from the defaults.
    static bool ReadFromFile(const std::string& key);
    // Runs at the end of every Init, once the values stand.
    static void AddInitHook(std::function<void()> fn);

    static const nlohmann::json& Raw();
    // `key` may be a dotted path ("window.width"). Null when missing.
    static const nlohmann::json* Find(const std::string& key);
    // A value of the wrong type logs a warning naming the key and gives the fallback.
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static bool GetBool(const std::string& key, bool fallback = false);

    static void ResetForTest();
};

}  // namespace eng
