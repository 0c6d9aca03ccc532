#include "shell/cache/JsonDataManager.h"
#include "engine/scene/Engine.h"

#include "engine/core/OrderedJson.h"
#include "engine/res/Resources.h"
#include "shell/log/tLog.h"

std::optional<std::string> JsonDataManager::LoadJsonFromFile(const std::string& jsonName) {
    auto text = eng::Resources::LoadText(jsonName);
    if (!text) {
        tLog::LogError("检查配置文件:" + jsonName, "");
        return std::nullopt;
    }
    return text->text;
}

std::string JsonDataManager::FileNameOf(const std::string& filename) {
    return filename == "RogueLikeCardConf" ? std::string("roguelikecardconf") : filename;
}

JsonDataManager::Table JsonDataManager::Parse(const std::string& filename) {
    return ParseAt(JsonDataPath + FileNameOf(filename));
}

JsonDataManager::Table JsonDataManager::getResource(const std::string& path) {
    if (auto it = ResourceDictionary.find(path); it != ResourceDictionary.end()) return it->second;
    Table t = ParseAt(path);
    if (t) ResourceDictionary[path] = t;
    return t;
}

JsonDataManager::Table JsonDataManager::ParseAt(const std::string& path) {
    auto text = LoadJsonFromFile(path);
    if (!text) return nullptr;
    // Read in one pass (a language file holds thousands of members); a row key written twice keeps
    // its first place with the later row, as it always has. The message says where the fault is.
    std::string error;
    std::optional<Json> value = eng::ParseOrderedJson(*text, eng::RepeatedMembers::LastWins, error);
    if (!value) {
        tLog::LogError("检查配置文件:" + path + " " + error, "");
        return nullptr;
    }
    return std::make_shared<const Json>(std::move(*value));
}

JsonDataManager::Table JsonDataManager::getData(const std::string& filename, bool dontcache) {
    if (auto it = JsonDataDictionary.find(filename); it != JsonDataDictionary.end()) return it->second;
    // One parse serves both caches when the by-id side already has it.
    if (auto it = HashtableDictionary.find(filename); it != HashtableDictionary.end() && it->second.table) {
        if (!dontcache) JsonDataDictionary[filename] = it->second.table;
        return it->second.table;
    }
    Table t = Parse(filename);
    if (t && !dontcache) JsonDataDictionary[filename] = t;
    return t;
}

JsonDataManager::Table JsonDataManager::getDataById(const std::string& filename, const std::optional<std::string>& id) {
    auto it = HashtableDictionary.find(filename);
    if (it == HashtableDictionary.end()) {
        ById entry;
        auto cached = JsonDataDictionary.find(filename);
        Table t = cached != JsonDataDictionary.end() ? cached->second : Parse(filename);
        if (t && t->is_object()) entry.table = t;
        it = HashtableDictionary.emplace(filename, std::move(entry)).first;
    }
    ById& e = it->second;
    if (!e.table) {
        tLog::LogError("请检查配置1", "");
        return nullptr;
    }
    if (!id) return e.table;
    if (!e.indexed) {
        // First row of an id wins, as a walk in table order would find it.
        for (auto& [key, row] : e.table->items())
            if (row.is_object())
                if (auto f = row.find("id"); f != row.end() && f->is_string()) e.rows.emplace(f->get<std::string>(), &row);
        e.indexed = true;
    }
    auto row = e.rows.find(*id);
    if (row == e.rows.end()) return nullptr;
    // Shares ownership with the table, so the row lives as long as the handle.
    return Table(e.table, row->second);
}

void JsonDataManager::Clear() {
    JsonDataDictionary.clear();
    HashtableDictionary.clear();
    ResourceDictionary.clear();
}

size_t JsonDataManager::cachedTableCount() { return JsonDataDictionary.size(); }

static const bool kJsonDataManagerReset = (eng::Engine::AddResetHook([] { JsonDataManager::Clear(); }), true);
