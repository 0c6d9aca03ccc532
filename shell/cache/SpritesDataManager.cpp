/*
 * Finds sprites by path and optional name, loading a resource's whole sprite list at the first
 * request and searching that list afterwards. Paths are normalised before the cache is consulted,
 * so both spellings of the battle folder share one entry. A second list holds sprites handed in
 * from outside, and both holds are dropped together on a reset.
 */
#include "shell/cache/SpritesDataManager.h"
#include "engine/scene/Engine.h"

#include "engine/render/SpriteAtlas.h"

std::vector<std::shared_ptr<eng::Sprite>> SpritesDataManager::LoadAll(const std::string& filePath) {
    std::string path = spritesPath + filePath;
    std::vector<std::shared_ptr<eng::Sprite>> out;
    if (!eng::Resources::ValidPath(path)) return out;
    // The atlas index is tested before the lone picture, because an atlas has a PNG as well and
    // would otherwise come back as one uncut sprite.
    if (!eng::Resources::Resolve(path, {".json"}).empty()) {
        auto atlas = eng::SpriteAtlas::Load(path);
        for (const std::string& name : atlas->names()) out.push_back(atlas->GetSprite(name));
        return out;
    }
    if (eng::Resources::Resolve(path, {".png"}).empty()) return out;
    auto s = eng::Resources::LoadSprite(path);
    if (s && !s->placeholder) out.push_back(s);
    return out;
}

std::shared_ptr<eng::Sprite> SpritesDataManager::getSprite(const std::string& filePath,
                                                           const std::optional<std::string>& spriteName,
                                                           bool dontcache) {
    const std::string path = Alias(filePath);
    std::vector<std::shared_ptr<eng::Sprite>> sprites;
    if (auto it = cache.find(path); it != cache.end()) {
        sprites = it->second;
    } else {
        sprites = LoadAll(path);
        // An empty list is stored too, so a missing resource is not searched for again until
        // Clear. With dontcache the list is loaded but not kept, though an entry already cached is
        // still used.
        if (!dontcache) cache[path] = sprites;
    }
    if (sprites.empty()) return nullptr;
    // Without a name the first sprite is taken, which for an atlas is the first in the order
    // names() gives.
    if (!spriteName) return sprites.front();
    for (auto& s : sprites)
        if (s->name() == *spriteName) return s;
    return nullptr;
}

std::string SpritesDataManager::Alias(const std::string& filePath) {
    // The battle asks for its pictures both as "Battle/..." and "battle/..."; they are one folder,
    // since a case-only twin breaks checkouts on case-insensitive disks.
    static const std::string capital = "Battle/";
    // Only the leading folder is replaced and only on an exact-case match; the rest of the path
    // keeps its case.
    if (filePath.compare(0, capital.size(), capital) == 0) return "battle/" + filePath.substr(capital.size());
    return filePath;
}

void SpritesDataManager::AddToUnLoad(std::shared_ptr<eng::Sprite> sprite) { toUnLoad.push_back(std::move(sprite)); }

void SpritesDataManager::Clear() {
    // Dropping our holds lets the engine release the images at its next unload of unused assets.
    cache.clear();
    toUnLoad.clear();
}

// Ties Clear to the engine's reset, so sprites held here do not outlive it.
static const bool kSpritesDataManagerReset = (eng::Engine::AddResetHook([] { SpritesDataManager::Clear(); }), true);
