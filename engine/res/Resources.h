#pragma once
// Assets by path below the assets folder, like the usual engine's Resources: "Prefabs/UI/Panel",
// "JsonData/shipConf", "Sprites/ship". The extension is found by the asset kind. Paths are relative
// with '/' only: "..", absolute paths and backslashes are refused, so no data can reach outside assets/.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace eng {

class GameObject;
class Transform;

class Asset {
public:
    virtual ~Asset() = default;
    std::string path;  // as asked for, without extension
    std::string file;  // the file it came from; empty for a placeholder
    std::string name() const;  // last path component
};

class TextAsset : public Asset {
public:
    std::string text;
};

class Sprite : public Asset {
public:
    int width = 0, height = 0;  // of the source image (or the atlas cell)
    Rect rect;                  // region in the source image, in pixels
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    float border[4] = {0, 0, 0, 0};  // 9-slice: left, bottom, right, top
    bool placeholder = false;        // the file was missing: drawn as a labelled box
};

class AudioClip : public Asset {
public:
    float length = 0;  // seconds, when the file tells
    bool placeholder = false;
};

class Prefab : public Asset {
public:
    nlohmann::json root;
    // Builds the tree under `parent` (or as a root of the active scene); the root is named
    // "<name>(Clone)". Errors of single nodes or
    // components are logged and skipped; null only when the prefab has no usable root.
    GameObject* Instantiate(Transform* parent = nullptr) const;
};

class Resources {
public:
    template <class T> static std::shared_ptr<T> Load(const std::string& path);
    static std::shared_ptr<TextAsset> LoadText(const std::string& path);
    static std::shared_ptr<Prefab> LoadPrefab(const std::string& path);
    // Never null for a valid path: a missing file gives a placeholder (and one warning).
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path);
    static std::shared_ptr<AudioClip> LoadAudio(const std::string& path);

    // Loads and instantiates in one step; null when the prefab is missing.
    static GameObject* Instantiate(const std::string& prefabPath, Transform* parent = nullptr);

    // Drops cached assets nobody holds any more.
    static void UnloadUnusedAssets();
    static size_t cachedCount();
    static void ClearCache();

    // The assets folder; defaults to Application::dataPath().
    static std::string root();
    static bool ValidPath(const std::string& path, std::string* why = nullptr);
    // Full file path for `path` + one of `extensions`, or empty when none exists.
    static std::string Resolve(const std::string& path, const std::vector<std::string>& extensions);
};

template <> inline std::shared_ptr<TextAsset> Resources::Load<TextAsset>(const std::string& p) { return LoadText(p); }
template <> inline std::shared_ptr<Prefab> Resources::Load<Prefab>(const std::string& p) { return LoadPrefab(p); }
template <> inline std::shared_ptr<Sprite> Resources::Load<Sprite>(const std::string& p) { return LoadSprite(p); }
template <> inline std::shared_ptr<AudioClip> Resources::Load<AudioClip>(const std::string& p) { return LoadAudio(p); }

// Reads a prefab file and checks every node and component without building anything.
// Returns the errors (empty when the prefab is sound).
// JSON parse with the place of the fault in `error` ("... at line 3, column 7: ...").
bool ParseJson(const std::string& text, nlohmann::json& out, std::string* error);

class PrefabReader {
public:
    static std::vector<std::string> Validate(const std::string& path);
    static std::vector<std::string> ValidateJson(const nlohmann::json& root, const std::string& path);
};

}  // namespace eng
