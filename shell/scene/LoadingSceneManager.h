#pragma once
// Every scene change goes through the small scene "Loading": it shows a tip while the target loads,
// and empties the panel singletons and the per-scene caches as it gives way to the target.
#include <memory>
#include <string>

#include "engine/res/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "shell/scene/SceneManagerWithLoading.h"

class LoadingSceneManager : public SceneManagerWithLoading {
    ENG_COMPONENT_NOCOPY(LoadingSceneManager)
public:
    static void LoadingScene(const std::string& nextScene);
    static void Register();

    std::shared_ptr<eng::AsyncOperation> async_operation;
    void Start() override;

private:
    eng::Coroutine LoadTarget();
    // Static: the handlers outlive this manager, which dies before the notices come.
    static void OnSceneUnloaded(eng::Scene& scene);
    static void OnSceneLoaded(eng::Scene& scene);
    static void Unsubscribe();
    inline static int loadedId_ = 0, unloadedId_ = 0, activeId_ = 0;
};
