#pragma once
// Scenes are registered by name as builder functions. A load takes effect at the start of the next
// frame, before its input and updates:
//   old scene's objects get OnDisable/OnDestroy -> sceneUnloaded(old) -> builder of the new scene runs
//   (Awake/OnEnable as objects appear) -> sceneLoaded(new) -> Start of the new behaviours next frame.
// Objects kept with DontDestroyOnLoad live in the scene "DontDestroyOnLoad" and survive every load.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "engine/time/Coroutine.h"

namespace eng {

class AsyncOperation {
public:
    float progress = 0;
    bool isDone = false;
    // While false, an async scene load stops at 0.9 and waits.
    bool allowSceneActivation = true;
    Event<> completed;

    bool await_ready() const noexcept { return isDone; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    static std::vector<std::string> RegisteredScenes();

    // Unknown names are an error line and no change.
    static void LoadScene(const std::string& name);
    // Progress moves over a few frames so a loading panel can show it; the change itself happens at
    // the start of the frame after it reaches 0.9 (and activation is allowed). Null for unknown names.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    static Scene* GetActiveScene();
    static Scene* keptScene();
    static std::vector<Scene*> loadedScenes();
    static bool loadPending();

    static Event<Scene&> sceneLoaded;
    static Event<Scene&> sceneUnloaded;
    static Event<Scene&, Scene&> activeSceneChanged;

    // How many frames an async load spreads over (the test harness may shorten it).
    static int asyncFrames;

    // --- internals ---
    static void ProcessPending();  // start of a frame
    static void ResetAll();
};

}  // namespace eng
