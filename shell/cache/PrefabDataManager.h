#pragma once
// UI resources and other object templates below "Prefabs/", kept by path until the scene changes.
#include <map>
#include <memory>
#include <string>

#include "engine/res/Resources.h"

class PrefabDataManager {
public:
    inline static const std::string prefabsPath = "Prefabs/";
    // A missing resource is remembered as none, so it is not looked up again this scene.
    static std::shared_ptr<eng::Prefab> getPrefab(const std::string& filename);
    // Stores only what loads.
    static void PreloadPrefab(const std::string& filename);
    static bool Has(const std::string& filename);
    // Enters a loaded template under `filename` (the preload of a scene uses it).
    static void Put(const std::string& filename, std::shared_ptr<eng::Prefab> prefab);
    static void Clear();

private:
    inline static std::map<std::string, std::shared_ptr<eng::Prefab>> objectDictionary;
};
