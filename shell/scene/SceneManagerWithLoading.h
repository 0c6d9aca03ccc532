#pragma once
// Base of every scene manager. Its entry (Start) lifts the game-time pause and preloads the scene's
// UI resources behind the loading panel, with game time paused, before the scene builds itself in
// PreloadOver. Each frame it also preloads one queued background path.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class SceneManagerWithLoading : public eng::Behaviour {
public:
    static const std::array<const char*, 17> chatArr;

    eng::Ref<eng::GameObject> loading;
    bool inPreloading = false;
    std::vector<std::string> preloadInUpdate;

    // The scene entry: derived managers run this first.
    void Start() override;
    // UI resource paths below "Prefabs/" to load before the scene builds itself.
    virtual std::vector<std::string> InitPreloadFiles() { return {}; }
    // The preload is done (or there was none); derived managers that build here call this at their end.
    virtual void PreloadOver();
    // The per-frame step: one background preload.
    void Update() override;

    void ShowPreloader();
    void PreloadResourcesBackend();
    eng::Coroutine Preload();
};
