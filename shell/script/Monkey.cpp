/*
 * Plays the running game at random and judges what happens. Start brings the game to a chosen
 * place with a short script; Run then repeats a step: find what can be tapped, draw one action
 * from its own random stream, queue the input, run frames through the harness and look for faults.
 * Impl carries the state from step to step, while counts and the failure text gather in the result
 * that Summary and Figures print. Start comes before Run, because Run measures errors, memory and
 * pause levels from the state it finds.
 */
#include "shell/script/Monkey.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <set>
#include <sstream>

#include "data/TimePause.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/LogCount.h"
#include "engine/core/RectTransform.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LayoutCheck.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIPass.h"
#include "shell/ui/UIManager.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using eng::GameObject;
using eng::Vec2;

// splitmix64: small, fast, and its own, so the game's stream is left alone.
class Stream {
public:
    // The seed is mixed with a fixed constant, so seed 0 does not start the state at zero.
    explicit Stream(uint64_t seed) : s_(seed ^ 0x6d6f6e6b65792121ull) {}
    uint64_t Next() {
        // The state moves on by a fixed step and wraps at 64 bits; the lines below only scramble a
        // copy of it. Equal seeds therefore give equal sequences.
        uint64_t z = (s_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1
    int Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    // Keeps the top 24 bits, which a float holds exactly, so the result runs from 0 to just under
    // 1 and cannot round up to 1.
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }

private:
    uint64_t s_;
};

// The number of entries decides which text a draw picks, so adding one changes what a given seed
// types.
const char* const kTyped[] = {"船长", "abc", "42", "海风号", "x"};

// The first two numbers of statm are total and resident size in pages: 25600 resident pages of
// 4096 bytes give 100 MB. A failed read gives 0, and Run skips its memory check when the starting
// figure is 0.
double RssMb() {
    std::ifstream f("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(f >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What a crash prints: the step, the screen and the last taps, kept ready in a plain buffer so
// a signal or sanitizer handler can write it out as it is.
char g_crashNote[2048] = "";

// Runs inside a signal handler, where the heap or stdio may be half changed, so it only measures
// the buffer and calls write. An empty note means no step has been noted and nothing is printed.
void WriteCrashNote() {
    if (!g_crashNote[0]) return;
    ssize_t ignored = write(2, g_crashNote, std::strlen(g_crashNote));
    (void)ignored;
}

// The default action is put back before the signal is raised again, so the process still ends by
// that same signal and whoever started it sees the true cause.
extern "C" void OnFatalSignal(int sig) {
    WriteCrashNote();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Gives the first enabled button, toggle or input field among the components. A selectable of
// another kind is passed over, not taken as the answer, since a later component may still fit.
// Whether it is interactable is left to Targets.
eng::Selectable* TappableOn(GameObject* go) {
    for (auto& c : go->components()) {
        auto* s = dynamic_cast<eng::Selectable*>(c.get());
        if (!s || !s->isActiveAndEnabled()) continue;
        if (!dynamic_cast<eng::Button*>(s) && !dynamic_cast<eng::Toggle*>(s) && !dynamic_cast<eng::InputField*>(s))
            continue;
        return s;
    }
    return nullptr;
}

// The object a press at the hit would go to: the nearest one at or above it with a selectable.
GameObject* SelectableOwner(GameObject* hit) {
    // Unlike TappableOn this accepts any kind of enabled selectable, because one of another kind
    // lying nearer to the hit would take the press too. A hit on a label inside a button climbs to
    // the button.
    for (GameObject* g = hit; g; g = g->parent())
        for (auto& c : g->components())
            if (auto* s = dynamic_cast<eng::Selectable*>(c.get()); s && s->isActiveAndEnabled()) return g;
    return nullptr;
}

// Walks depth first, parents before children. An inactive or dead object cuts off its whole
// subtree, so testing activeSelf at each level is enough. The order matters: Run picks a target by
// its index in this list.
void Collect(GameObject* go, std::vector<GameObject*>& out) {
    if (!go->activeSelf() || !go->alive()) return;
    if (go->rectTransform() && TappableOn(go)) out.push_back(go);
    for (auto& ch : go->children()) Collect(ch.get(), out);
}

// The object is held by a Ref, so Run can ask again after frames have passed whether it still
// exists. The path is a copy and can be reported even when the object is gone.
struct Target {
    eng::Ref<GameObject> go;
    Vec2 at;
    std::string path;
    bool input = false;
};

bool OnScreen(Vec2 p) {
    Vec2 s = eng::Renderer::screenSize();
    return p.x >= 0 && p.y >= 0 && p.x <= s.x && p.y <= s.y;
}

// Every active, interactable button, toggle and input field whose middle a tap would reach.
std::vector<Target> Targets() {
    std::vector<GameObject*> found;
    for (eng::Scene* s : eng::SceneManager::loadedScenes())
        for (GameObject* r : s->GetRootGameObjects()) Collect(r, found);
    if (found.empty()) return {};
    // The rectangles are read just below, so the canvases are brought up to date first.
    eng::Canvas::ForceUpdateCanvases();
    std::vector<GameObject*> candidates;
    std::vector<Vec2> points;
    for (GameObject* go : found) {
        eng::Selectable* s = TappableOn(go);
        // TappableOn is asked again because the canvas update has run since Collect.
        if (!s || !s->IsInteractable() || !go->GetComponentInParent<eng::Canvas>()) continue;
        Vec2 p = eng::Canvas::WorldToScreen(go, go->rectTransform()->worldRect().center());
        if (!OnScreen(p)) continue;
        candidates.push_back(go);
        points.push_back(p);
    }
    std::vector<Target> out;
    // One ray per candidate, all in one batch; hits, points and candidates share the same index. A
    // button under an open panel gets a hit that leads to another owner or to none, and is dropped
    // here.
    auto hits = eng::detail::UIPass::RaycastTops(points);
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (!hits[i].isValid() || SelectableOwner(hits[i].gameObject.get()) != candidates[i]) continue;
        out.push_back({candidates[i], points[i], candidates[i]->path(),
                       candidates[i]->GetComponent<eng::InputField>() != nullptr});
    }
    return out;
}

std::string Mb(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f MB", v);
    return buf;
}

std::string Ms(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f ms", v);
    return buf;
}

}  // namespace

// Holds the harness by reference, so the harness must outlive the Monkey.
struct Monkey::Impl {
    eng::testing::Harness& h;
    MonkeyOptions o;
    Stream rng;
    std::deque<std::string> last;  // the last actions, for a failure's report
    // One entry for each frame counted in the result's frames; Run takes the percentiles from it.
    std::vector<float> frameMs;
    std::set<std::string> screensSeen;
    std::set<std::string> findingsSeen;
    int step = 0;
    std::string screen;
    int noTargetFrames = 0;
    // The lost-level check: the open UI of the scene's resting screen (found when it first stands
    // with no pause), and how many steps in a row it was back there with a level still held.
    std::string restScene, restKey;
    int heldAtRest = 0;
    uint64_t errorsAtStart = 0, warningsAtStart = 0;
    void (*oldSegv)(int) = nullptr;
    void (*oldAbrt)(int) = nullptr;

    // The seed is read from the member o, not from the moved-from parameter; this works because o
    // is declared before rng and so is initialised first.
    Impl(eng::testing::Harness& harness, MonkeyOptions options) : h(harness), o(std::move(options)), rng(o.seed) {}

    // Called before a tap or back key runs its frames, so a crash inside them already finds the
    // action in the note. Eight actions are kept: the ninth pushes out the first. The crash text
    // is rebuilt here because a handler cannot build strings, and it is cut to fit the buffer.
    void Note(std::string what) {
        last.push_back("step " + std::to_string(step) + " on " + screen + ": " + std::move(what));
        if (last.size() > 8) last.pop_front();
        std::string note = "monkey: crashed at step " + std::to_string(step) + " on " + screen + "\n";
        for (auto& l : last) note += "  " + l + "\n";
        std::snprintf(g_crashNote, sizeof g_crashNote, "%s", note.c_str());
    }

    // Only the harness step is inside the timed span. The frame is charged to the screen read at
    // the start of the step, even if a panel opened since.
    void TimedFrame(MonkeyResult& r) {
        const std::string before = h.sceneName();
        auto t0 = std::chrono::steady_clock::now();
        h.Step(1);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        const std::string after = h.sceneName();
        // A frame that enters, shows or leaves the Loading scene is a load, not play.
        if (before == "Loading" || after == "Loading" || before != after) {
            ++r.loadingFrames;
            return;
        }
        ++r.frames;
        frameMs.push_back(static_cast<float>(ms));
        // The strict comparison keeps the earliest of equally slow frames.
        if (ms > r.worst) {
            r.worst = ms;
            r.worstScreen = screen;
            r.worstStep = step;
        }
    }
    // A quit request ends the wait early, so fewer than n frames may run.
    void Frames(int n, MonkeyResult& r) {
        for (int i = 0; i < n && !eng::Application::quitRequested(); ++i) TimedFrame(r);
    }
    // Press and release go into separate frames, so the game sees the pointer held down across a
    // frame boundary.
    void Tap(Vec2 p, MonkeyResult& r) {
        eng::Input::QueuePointer({eng::PointerEvent::Kind::Down, p});
        TimedFrame(r);
        eng::Input::QueuePointer({eng::PointerEvent::Kind::Up, p});
        TimedFrame(r);
    }

    // A screen point on the open sea: no panel under it.
    bool SeaPoint(Vec2& out) {
        Vec2 s = eng::Renderer::screenSize();
        std::vector<Vec2> tries;
        // All eight points are drawn before any is tested, so each call takes sixteen numbers from
        // the stream whatever the UI looks like. The braces also fix x before y; as plain function
        // arguments the two draws could come in either order.
        for (int i = 0; i < 8; ++i) tries.push_back({rng.Unit() * s.x, rng.Unit() * s.y});
        auto hits = eng::detail::UIPass::RaycastTops(tries);
        for (size_t i = 0; i < tries.size(); ++i)
            if (!hits[i].isValid()) {
                out = tries[i];
                return true;
            }
        // All eight points had UI under them; out is left as it was.
        return false;
    }

    std::string Failure(const std::string& why) {
        std::string s = "step " + std::to_string(step) + " on " + screen + ": " + why;
        if (!last.empty()) s += "\n  last:";
        for (auto& l : last) s += "\n    " + l;
        return s;
    }

    // The panels open in the scene, for telling its resting screen.
    static std::string UiKey() {
        // Joins the stack's names, a slash and the active children of the UI root, for example
        // "Bag|/Hud|". The slash is added even when nothing is open, so a key is not empty and Run
        // can use an empty restKey to mean "not found yet".
        std::string key;
        for (const std::string& n : UIManager::StackNames()) key += n + "|";
        key += "/";
        if (GameObject* ui = UIManager::root())
            for (auto& ch : ui->children())
                if (ch->activeSelf()) key += ch->name + "|";
        return key;
    }
};

Monkey::Monkey(eng::testing::Harness& h, MonkeyOptions options) : impl_(std::make_unique<Impl>(h, std::move(options))) {}

Monkey::~Monkey() {
    // Emptied first, so that a later crash is not reported as the monkey's.
    g_crashNote[0] = 0;
    if (impl_->oldSegv) std::signal(SIGSEGV, impl_->oldSegv);
    if (impl_->oldAbrt) std::signal(SIGABRT, impl_->oldAbrt);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(nullptr);
#endif
}

std::string Monkey::ScreenName() {
    eng::Scene* s = eng::SceneManager::GetActiveScene();
    std::string name = s ? s->name : std::string("(no scene)");
    // Unnamed entries on top of the stack are dropped, so scene Main with the stack "Bag", ""
    // reads "Main / Bag".
    auto stack = UIManager::StackNames();
    while (!stack.empty() && stack.back().empty()) stack.pop_back();
    if (!stack.empty()) name += " / " + stack.back();
    return name;
}

bool Monkey::Start(std::string& error) {
    using eng::testing::ScriptRunner;
    std::string text;
    // A player is signed in before any game starts; with the run's own server the monkey is too,
    // so what the game sends the server goes somewhere.
    std::string config;
    // A plain text search, not a parse: a config file that mentions entranceUrl counts as having a
    // server. A missing file means none, and the sign-in line is left out.
    const bool server = eng::Files::ReadFile(impl_->h.options().dataDir + "/tidemark.json", config, nullptr) &&
                        config.find("entranceUrl") != std::string::npos;
    const std::string signIn = server ? "sign-in monkey\n" : "";
    if (impl_->o.from == "port") {
        text = signIn + "new-game\n";
    } else if (impl_->o.from == "sea") {
        // Food, water and a crew, so the voyage runs instead of ending in the first days.
        text = signIn + "new-game\ngrant 6091 200\ngrant 6092 200\ngrant 6601 30\nscene Main\nwait-for UI 20\nframes 60\n";
    } else if (impl_->o.from == "here") {
        // Where the script has brought the game: a played game, its save read back, plays on.
    } else if (impl_->h.sceneName() != "Login") {
        // The title case. When the game is already at Login the text stays empty, and no script is
        // run.
        text = "scene Login\nframes 60\n";
    }
    // Counted before the script, so errors from earlier in the process are not blamed on it. New
    // error lines fail the start even when the script itself returned 0.
    const uint64_t errors = eng::LogCount::Lines(eng::LogLevel::Error);
    if (!text.empty()) {
        ScriptRunner sub(impl_->h);
        if (int rc = sub.RunText(text, "monkey start " + impl_->o.from); rc != 0)
            return error = "could not start from " + impl_->o.from + " (see above)", false;
    }
    if (eng::LogCount::Lines(eng::LogLevel::Error) > errors)
        return error = "an error line on the way to " + impl_->o.from + ": " + eng::LogCount::LastLine(eng::LogLevel::Error),
               false;
    return true;
}

bool Monkey::Run() {
    Impl& m = *impl_;
    MonkeyResult& r = result_;
    // The log counters run on from before, so Run reports differences from these two values.
    m.errorsAtStart = eng::LogCount::Lines(eng::LogLevel::Error);
    m.warningsAtStart = eng::LogCount::Lines(eng::LogLevel::Warning);
    m.oldSegv = std::signal(SIGSEGV, OnFatalSignal);
    m.oldAbrt = std::signal(SIGABRT, OnFatalSignal);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(WriteCrashNote);
#endif
    // A tenth of the steps, held between 1 and 200: 1000 steps give 100, 5 give 1, 5000 give 200.
    // Memory is first measured at that step, so early loading does not count as growth.
    const int warmUp = std::min(200, std::max(1, m.o.steps / 10));
    // Run by both the failing and the normal end, so a failed run has its figures too. With no
    // play frames the percentiles stay 0.
    auto figures = [&] {
        r.errors = eng::LogCount::Lines(eng::LogLevel::Error) - m.errorsAtStart;
        r.warnings = eng::LogCount::Lines(eng::LogLevel::Warning) - m.warningsAtStart;
        r.rssEndMb = RssMb();
        if (m.frameMs.empty()) return;
        std::vector<float> v = m.frameMs;
        auto at = [&v](double q) {
            // The rank is rounded down: of 1000 frames p50 takes index 499 and p99 index 989.
            // nth_element reorders v, which is why it works on a copy; a second call on the
            // shuffled copy still finds the right value.
            size_t k = std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size() - 1)));
            std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
            return static_cast<double>(v[k]);
        };
        r.p50 = at(0.5);
        r.p99 = at(0.99);
    };
    auto fail = [&](const std::string& why) {
        r.failure = m.Failure(why);
        figures();
        return false;
    };

    for (m.step = 1; m.step <= m.o.steps; ++m.step) {
        // A quit the player asked for (the settings' quit, a change of account) ends the run.
        if (eng::Application::quitRequested()) {
            // The step is not played, so r.steps keeps the one before. The run is not failed for
            // quitting, but the memory check after the loop still applies.
            r.quitAt = m.step;
            break;
        }
        // Read once per step; notes, frame times and failures of the whole step use this name.
        m.screen = ScreenName();
        const std::string scene = m.h.sceneName();
        if (m.screensSeen.insert(m.screen).second) {
            r.screens.push_back(m.screen);
            if (m.o.printScreens) std::printf("monkey: screen %s (step %d)\n", m.screen.c_str(), m.step);
            if (m.o.layoutCheck && scene != "Loading") {
                for (const auto& f : eng::testing::LayoutCheck::Run()) {
                    std::string line = eng::testing::LayoutCheck::Format(f);
                    // The same finding on several screens is counted once.
                    if (!m.findingsSeen.insert(f.kind + f.path + f.other).second) continue;
                    ++r.layoutFindings;
                    if (m.o.printScreens) std::printf("monkey: layout: %s\n", line.c_str());
                }
            }
            // Buffered lines would be lost if a signal ended the process in a later step.
            std::fflush(stdout);
        }
        // A run that quits before this step leaves the figure at 0, which turns the memory check
        // off.
        if (m.step == warmUp) r.rssStartMb = RssMb();

        // A pause level held on the scene's resting screen was never given back.
        const bool settled = scene != "Loading" && !eng::SceneManager::loadPending();
        // The resting screen belongs to one scene, so it is learned anew after each change.
        if (scene != m.restScene) {
            m.restScene = scene;
            m.restKey.clear();
            m.heldAtRest = 0;
        }
        if (settled) {
            const std::string key = Impl::UiKey();
            // The first settled step with no pause defines rest. Say the key is "/Hud|": a panel
            // that pauses changes the key and clears the count; once it closes the key is "/Hud|"
            // again, and if the pause count is still 1 this step makes heldAtRest 1 and the next
            // makes it 2, which fails. One step of grace lets a level be given back a little late.
            if (m.restKey.empty() && TimePause::GetCount() == 0) m.restKey = key;
            if (!m.restKey.empty() && key == m.restKey && TimePause::GetCount() > 0) {
                if (++m.heldAtRest >= 2) {
                    ++r.lostLevels;
                    return fail("a pause level is held with every panel closed (pause count " +
                                std::to_string(TimePause::GetCount()) + ")");
                }
            } else {
                m.heldAtRest = 0;
            }
        }

        const uint64_t errorsBefore = eng::LogCount::Lines(eng::LogLevel::Error);
        std::vector<Target> targets = Targets();
        const bool sea = scene == "Main";
        Vec2 seaAt;
        // Points are drawn only in Main. The order of draws from here down (sea, action, target,
        // text, wait) is part of what a seed means; moving or adding one changes every later
        // choice.
        const bool seaOpen = sea && m.SeaPoint(seaAt);
        // Back is pressed one time in twenty. Otherwise the open sea is tapped, one time in four
        // when there are targets and always when there are none. With both on offer that makes 5%
        // back, about 24% sea and 71% targets.
        if (m.rng.Below(20) == 0) {
            ++r.backs;
            m.Note("back key");
            eng::Input::QueueKeyBack();
            m.TimedFrame(r);
        } else if (seaOpen && (targets.empty() || m.rng.Below(4) == 0)) {
            ++r.seaTaps;
            // Also entered among the targets, so Summary's total includes the sea.
            ++r.taps["sea"];
            char buf[64];
            std::snprintf(buf, sizeof buf, "tap the sea at %.0f,%.0f", seaAt.x, seaAt.y);
            m.Note(buf);
            m.Tap(seaAt, r);
        } else if (!targets.empty()) {
            const Target& t = targets[static_cast<size_t>(m.rng.Below(static_cast<int>(targets.size())))];
            GameObject* go = t.go.get();
            // Gone between the choice and the tap: skipped, as a player's finger would find nothing.
            if (!go || !go->activeInHierarchy() || !TappableOn(go)) {
                ++r.skipped;
                m.Note("skipped " + t.path);
            } else {
                ++r.taps[t.path];
                m.Note("tap " + t.path);
                m.Tap(t.at, r);
                if (t.input) {
                    const char* text = kTyped[m.rng.Below(static_cast<int>(std::size(kTyped)))];
                    // The tap has run two frames and may have closed the panel, so the object is
                    // fetched again. Only text the typer accepted is counted.
                    if (GameObject* still = t.go.get(); still && eng::testing::Harness::typer()(still, text)) {
                        ++r.typed;
                        m.Note(std::string("typed \"") + text + "\" into " + t.path);
                    }
                }
            }
        } else {
            ++r.idle;  // the trap check below says how long this went on
        }
        // 10 to 120 frames, both included, for the action to play out.
        const int frames = 10 + m.rng.Below(111);
        m.Frames(frames, r);
        r.steps = m.step;

        // Covers the action and the wait after it. Warnings are counted but do not fail the run.
        const uint64_t errorsNow = eng::LogCount::Lines(eng::LogLevel::Error);
        if (errorsNow > errorsBefore)
            return fail("an error line: " + eng::LogCount::LastLine(eng::LogLevel::Error));

        // Nothing to tap: a trap once it lasts, unless a scene is loading (that ends on its own).
        if (targets.empty() && !seaOpen && settled) {
            // Adds 12 to 122 per step, so the default limit of 600 takes between 5 and 50 such
            // steps in a row. A single step with a target, open sea or a scene loading sets the
            // count back to 0.
            m.noTargetFrames += frames + 2;
            if (m.noTargetFrames >= m.o.trapFrames) {
                ++r.traps;
                return fail("a trap: " + std::to_string(m.noTargetFrames) + " frames with nothing to tap");
            }
        } else {
            m.noTargetFrames = 0;
        }
    }

    figures();
    // The allowed growth is the larger of the margin and the starting size: with a margin of 512,
    // a start of 300 MB fails above 812 MB and a start of 900 MB above 1800 MB.
    if (r.rssStartMb > 0 && r.rssEndMb > r.rssStartMb + std::max(m.o.memoryMarginMb, r.rssStartMb)) {
        // After a full run the loop leaves step one past the last, so it is set back for the
        // failure text.
        m.step = r.steps;
        return fail("memory keeps growing: " + Mb(r.rssStartMb) + " at step " + std::to_string(warmUp) + ", " +
                    Mb(r.rssEndMb) + " at the end");
    }
    return true;
}

std::string Monkey::Summary() const {
    const MonkeyResult& r = result_;
    std::ostringstream s;
    s << "monkey: " << r.steps << " steps from " << impl_->o.from << ", seed " << impl_->o.seed << "\n";
    s << "monkey: " << r.screens.size() << " screens seen\n";
    if (r.quitAt) s << "monkey: the game quit at step " << r.quitAt << ", as the player asked\n";
    // Counts are stored negated, so a plain ascending sort puts the most tapped first and breaks
    // ties by path. 30 taps become -30 and come before -2; the sign is turned back when printed.
    std::vector<std::pair<int, std::string>> byCount;
    int total = 0;
    for (auto& [path, n] : r.taps) {
        byCount.push_back({-n, path});
        total += n;
    }
    std::sort(byCount.begin(), byCount.end());
    s << "monkey: " << total << " taps on " << r.taps.size() << " targets";
    for (size_t i = 0; i < byCount.size() && i < 12; ++i) s << (i ? ", " : ": ") << byCount[i].second << " " << -byCount[i].first;
    if (byCount.size() > 12) s << ", and " << byCount.size() - 12 << " more";
    s << "\n";
    s << "monkey: " << r.backs << " back keys, " << r.typed << " typed, " << r.skipped << " skipped, " << r.idle
      << " with nothing to tap\n";
    s << "monkey: " << r.errors << " error lines, " << r.warnings << " warnings, " << r.traps << " traps, "
      << r.lostLevels << " lost levels, " << r.layoutFindings << " layout findings\n";
    return s.str();
}

std::string Monkey::Figures() const {
    const MonkeyResult& r = result_;
    std::ostringstream s;
    s << "monkey: frames " << r.frames << " (" << r.loadingFrames << " loading apart): p50 " << Ms(r.p50) << ", p99 "
      << Ms(r.p99) << ", worst " << Ms(r.worst) << " on " << r.worstScreen << " at step " << r.worstStep << "\n";
    s << "monkey: memory " << Mb(r.rssStartMb) << " after the warm-up, " << Mb(r.rssEndMb) << " at the end\n";
    return s.str();
}
