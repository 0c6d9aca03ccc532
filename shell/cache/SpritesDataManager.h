#pragma once
// Sprites below "Sprites/", kept by path until the scene changes, and the atlas sprites handed out by
// the icon-atlas components, released at the same time.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/res/Resources.h"

class SpritesDataManager {
public:
    inline static const std::string spritesPath = "Sprites/";
    // All sprites of one resource: an atlas index (PNG + JSON) gives each of its sprites, a lone PNG
    // one. None for a missing resource or name (the engine's labelled box is only for drawing).
    static std::shared_ptr<eng::Sprite> getSprite(const std::string& filePath,
                                                  const std::optional<std::string>& spriteName = std::nullopt,
                                                  bool dontcache = false);
    // The one folder a capitalised request names: "Battle/61" is "battle/61".
    static std::string Alias(const std::string& filePath);
    static void AddToUnLoad(std::shared_ptr<eng::Sprite> sprite);
    static void Clear();
    static size_t cachedCount() { return cache.size(); }
    static size_t toUnLoadCount() { return toUnLoad.size(); }

private:
    static std::vector<std::shared_ptr<eng::Sprite>> LoadAll(const std::string& filePath);
    inline static std::map<std::string, std::vector<std::shared_ptr<eng::Sprite>>> cache;
    inline static std::vector<std::shared_ptr<eng::Sprite>> toUnLoad;
};
