/*
 * Runs one frame per call of Step and keeps the lists it needs: systems by phase, behaviours by
 * slot, pending starts and pending destroys. Behaviour callbacks come ahead of the systems in the
 * Update and LateUpdate phases, and the frame ends with destroying, compacting and rendering.
 * Pending entries are Refs, which turn null when their object goes, so they are tested before use.
 * Object::Destroy waits in the queue, while DestroyImmediate tears down at once through the same
 * helpers.
 */
#include "engine/scene/Engine.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Routines.h"
#include "engine/time/Time.h"

namespace eng {

namespace {
struct SystemEntry {
    int id;
    FramePhase phase;
    Engine::System fn;
};
// Function-local statics: other files register from their own static initialisers.
std::vector<SystemEntry>& Systems() {
    static std::vector<SystemEntry> s;
    return s;
}
int g_nextSystem = 0;
std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> h;
    return h;
}

std::vector<Behaviour*> g_behaviours;  // creation order; null where one has gone
size_t g_liveBehaviours = 0;
std::vector<Ref<Behaviour>> g_startQueue;

struct PendingDestroy {
    Ref<Object> ref;
    double due;
};
std::vector<PendingDestroy> g_destroys;

bool g_inFrame = false;
FramePhase g_phase = FramePhase::Input;

// Systems of one phase run in the order they were added. One removed by an earlier system of the
// same phase still runs this time, since the copy holds it.
void RunSystems(FramePhase phase) {
    g_phase = phase;
    // Copy: a system may register another.
    std::vector<Engine::System> fns;
    for (auto& s : Systems())
        if (s.phase == phase) fns.push_back(s.fn);
    for (auto& f : fns) f();
}

// Closes the holes but keeps creation order: with [A, null, C], C moves to slot 1 and the size
// becomes 2. It shifts entries, so it must not run while Step loops over the slots.
void Compact() {
    if (g_liveBehaviours == g_behaviours.size()) return;
    size_t w = 0;
    for (size_t r = 0; r < g_behaviours.size(); ++r) {
        if (!g_behaviours[r]) continue;
        g_behaviours[r]->updateSlot_ = w;
        g_behaviours[w++] = g_behaviours[r];
    }
    g_behaviours.resize(w);
}

// Handles the object's own components, then its children, depth first. Both lists are copied into
// Refs because the handlers called here may remove components or children, which would upset a
// direct loop.
void Teardown(GameObject* go, bool disablePass) {
    std::vector<Ref<Component>> comps;
    for (auto& c : go->components()) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            if (disablePass) b->EngineDisableIfEnabled();
            else b->EngineDestroy();
        }
    }
    std::vector<Ref<GameObject>> kids;
    for (auto& ch : go->children()) kids.emplace_back(ch.get());
    for (auto& r : kids)
        if (GameObject* g = r.get()) Teardown(g, disablePass);
}

void DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("Destroy: the transform of ", go ? go->path() : std::string("?"),
                   " cannot be destroyed; destroy the object instead");
        return;
    }
    if (auto* b = dynamic_cast<Behaviour*>(c)) b->EngineDestroy();
    if (go) go->RemoveComponentNow(c);
}
}  // namespace

// Tearing an object down runs its OnDisable everywhere first, then OnDestroy, then frees it.
void DestroyGameObjectNow(GameObject* go) {
    // Turns null if a handler has already freed the object, and then nothing is left to do.
    Ref<GameObject> keep(go);
    Teardown(go, true);
    if (!keep) return;
    Teardown(go, false);
    if (!keep) return;
    // Ownership is taken out of the tree first; resetting the pointer then frees the object.
    std::unique_ptr<GameObject> owned = go->DetachFromParent();
    owned.reset();
}

int Engine::AddSystem(FramePhase phase, System fn) {
    int id = ++g_nextSystem;
    Systems().push_back({id, phase, std::move(fn)});
    return id;
}

void Engine::RemoveSystem(int id) {
    Systems().erase(std::remove_if(Systems().begin(), Systems().end(), [id](auto& s) { return s.id == id; }),
                    Systems().end());
}

void Engine::AddResetHook(std::function<void()> fn) { ResetHooks().push_back(std::move(fn)); }

void Engine::AddModule(FramePhase phase, System step, std::function<void()> reset) {
    AddSystem(phase, std::move(step));
    AddResetHook(std::move(reset));
}

bool Engine::inFrame() { return g_inFrame; }
FramePhase Engine::phase() { return g_phase; }
size_t Engine::behaviourCount() { return g_liveBehaviours; }

void Engine::RegisterBehaviour(Behaviour* b) {
    b->updateSlot_ = g_behaviours.size();
    g_behaviours.push_back(b);
    ++g_liveBehaviours;
}

void Engine::UnregisterBehaviour(Behaviour* b) {
    // The slot is emptied, not erased, so other slots stay valid and a running loop in Step can go
    // on. A second call does nothing, as SIZE_MAX fails the range test.
    if (b->updateSlot_ < g_behaviours.size() && g_behaviours[b->updateSlot_] == b) {
        g_behaviours[b->updateSlot_] = nullptr;
        --g_liveBehaviours;
    }
    b->updateSlot_ = SIZE_MAX;
}

void Engine::QueueStart(Behaviour* b) { g_startQueue.emplace_back(b); }

// An undelayed request raises the flag at once, but the object lives until ProcessDestroys. A
// delay of 2 asked for at time 10 is due at 12; negative delays count as 0.
void Engine::QueueDestroy(Object* obj, float delay) {
    if (!obj) return;
    if (delay <= 0) obj->destroyRequested_ = true;
    g_destroys.push_back({Ref<Object>(obj), Time::time() + std::max(0.0f, delay)});
}

void Engine::ProcessDestroys() {
    // Handlers may destroy more; keep going until nothing due is left.
    for (int round = 0; round < 64; ++round) {
        double now = Time::time();
        std::vector<Ref<Object>> due;
        // Entries not yet due stay in front, and the due ones are taken out in request order. They
        // leave the queue before any handler runs, since a handler may add to it.
        auto it = std::stable_partition(g_destroys.begin(), g_destroys.end(),
                                        [now](const PendingDestroy& p) { return p.due > now; });
        for (auto i = it; i != g_destroys.end(); ++i) due.push_back(i->ref);
        g_destroys.erase(it, g_destroys.end());
        if (due.empty()) return;
        for (auto& r : due) {
            Object* o = r.get();
            // Already gone, for example with its parent or through a second request for the same
            // object.
            if (!o) continue;
            o->destroyRequested_ = true;
            if (auto* go = dynamic_cast<GameObject*>(o)) DestroyGameObjectNow(go);
            else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(c);
        }
    }
    Log::Error("Destroy: objects keep destroying each other; stopped after 64 rounds");
}

void Engine::Step(float dt) {
    g_inFrame = true;
    Time::BeginFrame(dt);
    // A scene asked for during the last frame is there before this one runs, so its behaviours
    // start and update in this frame.
    SceneManager::ProcessPending();
    Input::BeginFrame();
    RunSystems(FramePhase::Input);
    RunSystems(FramePhase::Events);

    g_phase = FramePhase::Update;
    // Taking the whole queue means a behaviour queued during an EngineStart waits for the next
    // frame.
    auto starts = std::move(g_startQueue);
    g_startQueue.clear();
    for (auto& r : starts)
        if (Behaviour* b = r.get()) b->EngineStart();
    // The size is fixed up front, so behaviours added during Update are not reached here. Access
    // is by index because adding one may move the vector's storage.
    size_t n = g_behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = g_behaviours[i];
        if (b && b->started() && b->enabledCalled()) b->Update();
    }
    RunSystems(FramePhase::Update);

    g_phase = FramePhase::Routines;
    detail::TickRoutines(false);
    detail::TickInvokes();
    RunSystems(FramePhase::Routines);

    RunSystems(FramePhase::Tweens);
    RunSystems(FramePhase::Animators);

    g_phase = FramePhase::LateUpdate;
    n = g_behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = g_behaviours[i];
        if (b && b->started() && b->enabledCalled()) b->LateUpdate();
    }
    RunSystems(FramePhase::LateUpdate);

    g_phase = FramePhase::EndOfFrame;
    detail::TickRoutines(true);
    RunSystems(FramePhase::EndOfFrame);
    // Done before Render, so objects destroyed here are gone when the render systems run;
    // compacting waits until both slot loops are over.
    ProcessDestroys();
    Compact();

    RunSystems(FramePhase::Render);
    g_inFrame = false;
}

void Engine::Shutdown() {
    SceneManager::ResetAll();
    // Cleared after the scenes are reset, so requests queued by that reset are dropped too.
    // Systems and hooks stay registered.
    g_destroys.clear();
    g_startQueue.clear();
    detail::ResetRoutinesAndInvokes();
    Compact();
    for (auto& h : ResetHooks()) h();
    Input::Reset();
    Time::Reset();
    RectTransform::SetRootSize({640, 1136});
}

void Object::Destroy(Object* obj, float delay) { Engine::QueueDestroy(obj, delay); }

void Object::DestroyImmediate(Object* obj) {
    if (!obj) return;
    obj->destroyRequested_ = true;
    if (auto* go = dynamic_cast<GameObject*>(obj)) DestroyGameObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(obj)) DestroyComponentNow(c);
}

void Object::DontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    if (!go) return;
    if (go->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects; ", go->path(), " is a child");
        return;
    }
    Scene* kept = SceneManager::keptScene();
    if (go->scene() == kept) return;
    // Between these two calls only this pointer owns the object.
    auto owned = go->DetachFromParent();
    kept->AddRoot(std::move(owned));
}

}  // namespace eng
