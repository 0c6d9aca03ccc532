/*
 * Boots the game without a player and drives it frame by frame. The constructor shuts down what
 * ran before, sets up folders, settings, log, preferences and the random seed, then registers the
 * game and loads its first scene. Lookups walk the roots of the loaded scenes, and the input
 * methods queue a pointer event and step a frame so that the event is handled before the next one
 * is queued. The hooks for screen points, typing and scene changes are process-wide, so they
 * outlast a single harness.
 */
#include "engine/testing/Harness.h"

#include <map>
#include <sstream>

#include "engine/core/Component.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace eng::testing {

namespace {
// Kept between harnesses, because each boot calls it again to register the game's scenes.
std::function<void(const BootOptions&)> g_registerGame;
std::string g_firstScene;

// Only null means that a component shows no text; an empty string counts as text and ends the
// search.
const std::string* TextOf(const GameObject* go) {
    for (auto& c : go->components())
        if (const std::string* t = c->VisibleText()) return t;
    return nullptr;
}

// An inactive object hides its whole subtree. Parents come before their children, which is the
// order FindByText relies on for its first match.
void CollectVisible(const GameObject* go, std::vector<const GameObject*>& out) {
    if (!go->activeSelf()) return;
    if (TextOf(go)) out.push_back(go);
    for (auto& ch : go->children()) CollectVisible(ch.get(), out);
}

std::vector<const GameObject*> VisibleTextObjects() {
    std::vector<const GameObject*> out;
    for (Scene* s : SceneManager::loadedScenes())
        for (GameObject* r : s->GetRootGameObjects()) CollectVisible(r, out);
    return out;
}

// Unlike CollectVisible this goes into inactive objects too and marks them.
void Dump(const GameObject* go, int depth, std::ostringstream& s) {
    s << std::string(static_cast<size_t>(depth) * 2, ' ') << go->name;
    if (!go->activeSelf()) s << " (inactive)";
    s << " [";
    bool first = true;
    for (auto& c : go->components()) {
        if (!first) s << ", ";
        first = false;
        s << c->TypeName();
        std::string info = c->DumpInfo();
        if (!info.empty()) s << "(" << info << ")";
    }
    s << "]\n";
    for (auto& ch : go->children()) Dump(ch.get(), depth + 1, s);
}
}  // namespace

void Harness::SetGame(std::function<void(const BootOptions&)> registerGame, std::string firstScene) {
    g_registerGame = std::move(registerGame);
    g_firstScene = std::move(firstScene);
}

std::function<bool(const GameObject*, Vec2&)>& Harness::screenPointLocator() {
    static std::function<bool(const GameObject*, Vec2&)> f;
    return f;
}

std::function<bool(GameObject*, const std::string&)>& Harness::typer() {
    static std::function<bool(GameObject*, const std::string&)> f;
    return f;
}

std::function<void(const std::string&)>& Harness::sceneLoader() {
    static std::function<void(const std::string&)> f = [](const std::string& n) { SceneManager::LoadScene(n); };
    return f;
}

Harness::Harness(BootOptions options) : options_(std::move(options)) {
    // Comes first so that objects of an earlier run are gone before paths, settings and the seed
    // change under them.
    Engine::Shutdown();
    if (options_.dataDir.empty()) {
        tempDir_ = Files::MakeTempDir("tidemark-run-");
        options_.dataDir = tempDir_;
    }
    Application::SetPersistentDataPath(options_.dataDir);
    // The search runs only when no data path is set yet.
    if (!options_.assetsDir.empty()) Application::SetDataPath(options_.assetsDir);
    else if (Application::dataPath().empty()) Application::SetDataPath(Application::FindDataPath(nullptr));
    Settings::Init(options_.dataDir);
    LogLevel level = LogLevel::Info;
    // Settings must be initialised by now, since an empty option takes the level from there.
    std::string wanted = options_.logLevel.empty() ? Settings::GetString("logLevel", "info") : options_.logLevel;
    if (!Log::ParseLevel(wanted, level)) Log::Warning("unknown log level \"", wanted, "\"; using info");
    Log::SetLevel(level);
    PlayerPrefs::Init(options_.dataDir);
    Random::InitState(options_.seed);
    // A zero or negative side leaves the root size as it is.
    if (options_.screen.x > 0 && options_.screen.y > 0) RectTransform::SetRootSize(options_.screen);
    // Runs after the setup above, so the game can read settings and preferences, and before the
    // load below, which refuses names not yet registered.
    if (g_registerGame) g_registerGame(options_);
    std::string start = options_.startScene.empty() ? g_firstScene : options_.startScene;
    if (!start.empty()) {
        SceneManager::LoadScene(start);
        // The first scene is there before the first frame, as in a player's start.
        SceneManager::ProcessPending();
    }
}

Harness::~Harness() {
    // Objects go before the folder, as their destroy handlers may still use files in it.
    Engine::Shutdown();
    if (!tempDir_.empty()) Files::RemoveTree(tempDir_);
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames && !Application::quitRequested(); ++i) Engine::Step(options_.frameTime);
}

void Harness::Wait(float seconds) {
    // The microsecond keeps a sum of frame times that lands a rounding error short of the target
    // from costing one more frame.
    double until = Time::unscaledTime() + seconds - 1e-6;
    while (Time::unscaledTime() < until && !Application::quitRequested()) Engine::Step(options_.frameTime);
}

// The condition is tested before each frame and once after the last, so maxFrames 0 tests it once
// without stepping.
bool Harness::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step(1);
    }
    return pred();
}

// With no scene loaded, GetActiveScene creates an empty one, so the name is then "Untitled".
std::string Harness::sceneName() const { return SceneManager::GetActiveScene()->name; }

GameObject* Harness::Find(const std::string& path) const {
    auto parts = GameObject::SplitPath(path);
    if (parts.empty()) return nullptr;
    for (Scene* s : SceneManager::loadedScenes())
        for (GameObject* r : s->GetRootGameObjects()) {
            if (r->name != parts[0]) continue;
            GameObject* cur = r;
            // A missing child ends this root only; another root of the same name is still tried.
            for (size_t i = 1; cur && i < parts.size(); ++i) cur = cur->FindChild(parts[i]);
            if (cur) return cur;
        }
    return nullptr;
}

GameObject* Harness::FindByText(const std::string& text) const {
    for (const GameObject* g : VisibleTextObjects())
        if (*TextOf(g) == text) return const_cast<GameObject*>(g);
    return nullptr;
}

std::vector<std::string> Harness::VisibleTexts() const {
    std::vector<std::string> out;
    for (const GameObject* g : VisibleTextObjects()) out.push_back(*TextOf(g));
    return out;
}

bool Harness::HasVisibleText(const std::string& text) const { return FindByText(text) != nullptr; }

// The object's own text wins even when empty, and its own active state is not checked; inactive
// descendants are skipped.
std::string Harness::ReadText(const std::string& path) const {
    GameObject* go = Find(path);
    if (!go) return {};
    if (const std::string* t = TextOf(go)) return *t;
    std::vector<const GameObject*> below;
    for (auto& ch : go->children()) CollectVisible(ch.get(), below);
    return below.empty() ? std::string() : *TextOf(below.front());
}

bool Harness::ScreenPointOf(const GameObject* go, Vec2& out) {
    if (!go) return false;
    // The installed locator goes first; the rectangle's centre is the fallback when it is absent
    // or declines.
    if (auto& f = screenPointLocator(); f && f(go, out)) return true;
    if (auto* rt = go->rectTransform()) {
        out = Canvas::WorldToScreen(go, rt->worldRect().center());
        return true;
    }
    return false;
}

static bool Locate(const Harness& h, const std::string& path, GameObject*& go, Vec2& p, std::string* error) {
    go = h.Find(path);
    auto fail = [&](const std::string& m) {
        if (error) *error = m;
        return false;
    };
    if (!go) return fail("no object at \"" + path + "\"");
    // Find also returns inactive objects, so the state of the object and its parents is tested
    // here.
    if (!go->activeInHierarchy()) return fail("\"" + path + "\" is inactive");
    if (!Harness::ScreenPointOf(go, p)) return fail("\"" + path + "\" has no place on the screen");
    return true;
}

// Press and release fall in separate frames. The result is true even when nothing took the tap.
bool Harness::TapAt(Vec2 p) {
    Input::QueuePointer({PointerEvent::Kind::Down, p});
    Step(1);
    Input::QueuePointer({PointerEvent::Kind::Up, p});
    Step(1);
    return true;
}

bool Harness::Tap(const std::string& path, std::string* error) {
    GameObject* go;
    Vec2 p;
    if (!Locate(*this, path, go, p, error)) return false;
    return TapAt(p);
}

bool Harness::TapText(const std::string& text, std::string* error) {
    GameObject* go = FindByText(text);
    Vec2 p;
    if (!go) {
        if (error) *error = "no visible text \"" + text + "\"";
        return false;
    }
    if (!ScreenPointOf(go, p)) {
        if (error) *error = "text \"" + text + "\" has no place on the screen";
        return false;
    }
    return TapAt(p);
}

bool Harness::DragAt(Vec2 from, Vec2 delta, int steps) {
    Input::QueuePointer({PointerEvent::Kind::Down, from});
    Step(1);
    for (int i = 1; i <= steps; ++i) {
        // The moves are even shares of the way: a delta of 60 in 6 steps visits 10, 20 and so on
        // up to 60, where the release follows.
        Input::QueuePointer({PointerEvent::Kind::Move, from + delta * (static_cast<float>(i) / steps)});
        Step(1);
    }
    Input::QueuePointer({PointerEvent::Kind::Up, from + delta});
    Step(1);
    return true;
}

bool Harness::Drag(const std::string& path, Vec2 delta, std::string* error) {
    GameObject* go;
    Vec2 p;
    if (!Locate(*this, path, go, p, error)) return false;
    return DragAt(p, delta);
}

bool Harness::Hold(const std::string& path, float seconds, std::string* error) {
    GameObject* go;
    Vec2 p;
    if (!Locate(*this, path, go, p, error)) return false;
    Input::QueuePointer({PointerEvent::Kind::Down, p});
    Step(1);
    // The frame that handled the press has already run, so the hold lasts that frame plus the
    // wait.
    Wait(seconds);
    Input::QueuePointer({PointerEvent::Kind::Up, p});
    Step(1);
    return true;
}

bool Harness::Type(const std::string& path, const std::string& text, std::string* error) {
    GameObject* go = Find(path);
    if (!go) {
        if (error) *error = "no object at \"" + path + "\"";
        return false;
    }
    auto& t = typer();
    // Whether the object can take text is left to the installed hook; with no hook, typing fails.
    if (!t || !t(go, text)) {
        if (error) *error = "\"" + path + "\" takes no typing";
        return false;
    }
    Step(1);
    return true;
}

std::string Harness::DumpTree() const {
    std::ostringstream s;
    for (Scene* sc : SceneManager::loadedScenes()) {
        s << "scene " << sc->name << "\n";
        for (GameObject* r : sc->GetRootGameObjects()) Dump(r, 1, s);
    }
    return s.str();
}

}  // namespace eng::testing
