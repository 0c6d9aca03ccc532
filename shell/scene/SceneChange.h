#pragma once
// A scene change asked for by name, for code that must not know the Loading scene's manager (the
// model). It goes the way every scene change goes: through the Loading scene.
#include <string>

struct SceneChange {
    SceneChange() = delete;

    // LoadingSceneManager::LoadingScene
    static void To(const std::string& scene);
};
