#include "engine/scene/SceneManager.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

namespace eng {

Event<Scene&> SceneManager::sceneLoaded;
Event<Scene&> SceneManager::sceneUnloaded;
Event<Scene&, Scene&> SceneManager::activeSceneChanged;
int SceneManager::asyncFrames = 4;

namespace {
std::map<std::string, SceneManager::Builder>& Builders() {
    static std::map<std::string, SceneManager::Builder> b;
    return b;
}
std::unique_ptr<Scene> g_active;
std::unique_ptr<Scene> g_kept;

struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> op;  // null for a plain LoadScene
    int framesLeft = 0;
};
std::vector<PendingLoad> g_pending;

void Switch(const std::string& name) {
    std::unique_ptr<Scene> old;
    if (g_active) {
        // The old scene stays active while its objects go, so whatever they make dies with it.
        g_active->DestroyAllNow();
        old = std::move(g_active);
        old->isLoaded = false;
    }
    // The new scene is active (and empty) before the unload notice, so its handlers build into it.
    g_active = std::make_unique<Scene>(name);
    if (old) {
        SceneManager::sceneUnloaded.Invoke(*old);
        SceneManager::activeSceneChanged.Invoke(*old, *g_active);
    }
    auto it = Builders().find(name);
    if (it != Builders().end()) it->second(*g_active);
    SceneManager::sceneLoaded.Invoke(*g_active);
}
}  // namespace

void AsyncOperation::await_suspend(Coroutine::Handle h) const {
    const AsyncOperation* self = this;
    detail::SetWait(h, WaitState{WaitState::Kind::Until, 0, 0, [self] { return self->isDone; }});
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }
bool SceneManager::HasScene(const std::string& name) { return Builders().count(name) > 0; }
std::vector<std::string> SceneManager::RegisteredScenes() {
    std::vector<std::string> out;
    for (auto& [n, b] : Builders()) out.push_back(n);
    return out;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("LoadScene: no scene named \"", name, "\"");
        return;
    }
    g_pending.push_back({name, nullptr, 0});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("LoadSceneAsync: no scene named \"", name, "\"");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    g_pending.push_back({name, op, std::max(1, asyncFrames)});
    return op;
}

Scene* SceneManager::GetActiveScene() {
    if (!g_active) g_active = std::make_unique<Scene>("Untitled");
    return g_active.get();
}

Scene* SceneManager::keptScene() {
    if (!g_kept) g_kept = std::make_unique<Scene>("DontDestroyOnLoad");
    return g_kept.get();
}

std::vector<Scene*> SceneManager::loadedScenes() {
    std::vector<Scene*> out;
    if (g_active) out.push_back(g_active.get());
    if (g_kept) out.push_back(g_kept.get());
    return out;
}

bool SceneManager::loadPending() { return !g_pending.empty(); }

void SceneManager::ProcessPending() {
    if (g_pending.empty()) return;
    // Async loads advance one step a frame; the first load that is ready switches, and a plain
    // LoadScene is ready at once. Later requests of the same frame wait for the next one.
    for (size_t i = 0; i < g_pending.size(); ++i) {
        PendingLoad& p = g_pending[i];
        if (p.op) {
            if (p.framesLeft > 0) {
                --p.framesLeft;
                p.op->progress = 0.9f * (1.0f - static_cast<float>(p.framesLeft) / std::max(1, asyncFrames));
            }
            if (p.framesLeft > 0 || !p.op->allowSceneActivation) continue;
        }
        PendingLoad ready = std::move(p);
        g_pending.erase(g_pending.begin() + static_cast<long>(i));
        Switch(ready.name);
        if (ready.op) {
            ready.op->progress = 1.0f;
            ready.op->isDone = true;
            ready.op->completed.Invoke();
        }
        return;
    }
}

void SceneManager::ResetAll() {
    g_pending.clear();
    if (g_active) g_active->DestroyAllNow();
    if (g_kept) g_kept->DestroyAllNow();
    g_active.reset();
    g_kept.reset();
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
    activeSceneChanged.Clear();
    // Each boot registers the scenes of its own game: none of an earlier boot may be loaded after
    // a shutdown (a test's world must not change scene because another test's game was booted).
    Builders().clear();
}

}  // namespace eng
