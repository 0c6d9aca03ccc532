/*
 * Loads templates on demand and keeps them in one map until a reset clears it. Lookup, preload and
 * direct entry share the same keys, which are paths without the "Prefabs/" prefix.
 */
#include "shell/cache/PrefabDataManager.h"
#include "engine/scene/Engine.h"

std::shared_ptr<eng::Prefab> PrefabDataManager::getPrefab(const std::string& filename) {
    if (auto it = objectDictionary.find(filename); it != objectDictionary.end()) return it->second;
    auto p = eng::Resources::LoadPrefab(prefabsPath + filename);
    objectDictionary[filename] = p;
    return p;
}

void PrefabDataManager::PreloadPrefab(const std::string& filename) {
    if (objectDictionary.count(filename)) return;
    // A failed preload leaves no entry, so a later getPrefab tries the load again.
    if (auto p = eng::Resources::LoadPrefab(prefabsPath + filename)) objectDictionary[filename] = p;
}

// Also true for a name that getPrefab looked up and remembered as none.
bool PrefabDataManager::Has(const std::string& filename) { return objectDictionary.count(filename) > 0; }

void PrefabDataManager::Put(const std::string& filename, std::shared_ptr<eng::Prefab> prefab) {
    objectDictionary[filename] = std::move(prefab);
}

void PrefabDataManager::Clear() { objectDictionary.clear(); }

// Registered during static initialisation, so the map is emptied on engine resets without a caller
// having to ask; the comma expression only supplies a value for the constant.
static const bool kPrefabDataManagerReset = (eng::Engine::AddResetHook([] { PrefabDataManager::Clear(); }), true);
