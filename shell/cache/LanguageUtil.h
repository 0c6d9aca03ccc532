#pragma once
// Text id to shown text, filled once per process from the ten "zh" language tables and never emptied.
// An id that no table holds comes back as itself (with "@" as line breaks), so callers may pass either.
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class LanguageUtil {
public:
    static std::string get(const std::string& key);
    // A random id of the array (elements "null" left out), as text; "" when none remain.
    static std::string getRandomMessage(const nlohmann::ordered_json& jd);
    static std::string getRandomMessage(const std::vector<std::string>& strs);
    static void SetLanguageDictionary(const std::string& lang);
    static void AddFileToLanguageDictionary(const std::string& path);

    // Tests: start again with an empty dictionary (filled again on the next use).
    static void ResetForTest();

private:
    static void EnsureFilled();
    inline static bool filled_ = false;
    inline static std::unordered_map<std::string, std::string> languageDictionary;
};
