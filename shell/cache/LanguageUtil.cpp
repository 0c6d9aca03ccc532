/*
 * Loads text tables into one shared map and turns ids into shown text. The first lookup through
 * get fills the map for the user's language; later lookups only read it. Both random pickers
 * choose an id and then go through get, so they share its fill and its fallback for unknown ids.
 */
#include "shell/cache/LanguageUtil.h"

#include <nlohmann/json.hpp>

#include "shell/cache/JsonDataManager.h"
#include "shell/core/Global.h"
#include "shell/log/tLog.h"
#include "shell/util/MathUtil.h"
#include "shell/util/StringUtil.h"

void LanguageUtil::EnsureFilled() {
    if (filled_) return;
    // Set before the language is chosen, so a lookup made during the fill returns at once instead
    // of starting it again.
    filled_ = true;
    SetLanguageDictionary(Global::CheckAndSetUserLanguage());
}

void LanguageUtil::SetLanguageDictionary(const std::string& lang) {
    // A direct call counts as the fill too; otherwise the next get would load the user's language
    // over this one. Nothing is cleared here, so ids missing from the new tables keep their
    // earlier text.
    filled_ = true;
    // Later files overwrite earlier ones.
    for (const char* prefix : {"chatId_", "cmsg_", "", "Name_Tid_", "TaskTalk_", "StoryTalk_", "storyconfiginfo_",
                               "storytalkTID_", "talk_", "girltalktid_"})
        AddFileToLanguageDictionary(prefix + lang);
}

void LanguageUtil::AddFileToLanguageDictionary(const std::string& path) {
    auto table = JsonDataManager::getData(path);
    if (!table || !table->is_object()) {
        tLog::LogError("language table " + path + " is missing or not an object", "");
        return;
    }
    for (auto& [key, value] : table->items()) {
        std::string text = value.is_string() ? value.get<std::string>() : value.dump();
        // Non-breaking spaces keep a text from being wrapped at its spaces, leaving "@" as the way
        // to force a line break.
        StringUtil::ReplaceAll(text, " ", "\u00A0");
        StringUtil::ReplaceAll(text, "@", "\n");
        languageDictionary[key] = std::move(text);
    }
}

std::string LanguageUtil::get(const std::string& key) {
    EnsureFilled();
    if (auto it = languageDictionary.find(key); it != languageDictionary.end()) return it->second;
    std::string text = key;
    StringUtil::ReplaceAll(text, "@", "\n");
    return text;
}

std::string LanguageUtil::getRandomMessage(const nlohmann::ordered_json& jd) {
    std::vector<std::string> ids;
    if (jd.is_array())
        for (auto& e : jd) {
            std::string s = e.is_string() ? e.get<std::string>() : e.dump();
            // Drops both a JSON null, which dumps as null, and the text "null".
            if (s != "null") ids.push_back(std::move(s));
        }
    if (ids.empty()) return "";
    return get(ids[static_cast<size_t>(MathUtil::GetIntRandom(0, static_cast<int>(ids.size()), true))]);
}

std::string LanguageUtil::getRandomMessage(const std::vector<std::string>& strs) {
    if (strs.empty()) return "";
    int n = static_cast<int>(strs.size());
    // Each id owns a block of 10000 draws: with three ids, a draw of 25000 gives index 2. The draw
    // must stay below n * 10000, or the index would run past the end.
    int index = MathUtil::GetIntRandom(0, n * 10000, true) / 10000;
    return get(strs[static_cast<size_t>(index)]);
}

void LanguageUtil::ResetForTest() {
    languageDictionary.clear();
    filled_ = false;
}
