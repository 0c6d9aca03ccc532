#pragma once
// Headless driver for tests and scripts: boots the app, steps frames at a fixed frame time, finds,
// taps and drags objects by path or by their visible text, reads texts and dumps the tree.
// Taps and drags are real pointer input at the object's screen point, so whatever the event system
// would do for a player happens here too (a covered button cannot be tapped).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace eng::testing {

struct BootOptions {
    uint64_t seed = 1;
    std::string dataDir;     // persistent data folder; empty: a fresh temp folder
    std::string assetsDir;   // empty: found next to the executable or in ./assets
    std::string startScene;  // empty: the game's first scene
    std::string logLevel;    // empty: from the settings
    float frameTime = 1.0f / 60.0f;
    Vec2 screen{0, 0};       // virtual screen; zero: 640 x 1136
};

class Harness {
public:
    // The game hands its registration (scenes, runner commands) and its first scene to the engine here.
    static void SetGame(std::function<void(const BootOptions&)> registerGame, std::string firstScene);

    explicit Harness(BootOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    const BootOptions& options() const { return options_; }
    void Step(int frames = 1);
    // Steps whole frames until `seconds` of unscaled time have passed.
    void Wait(float seconds);
    // Steps until `pred` holds, at most `maxFrames`; false when it never did.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600);

    std::string sceneName() const;
    // Path "Root/Child" from a root of any loaded scene (inactive objects too); null when absent.
    GameObject* Find(const std::string& path) const;
    // The first active object (depth-first, scene order) whose visible text equals `text`.
    GameObject* FindByText(const std::string& text) const;
    std::vector<std::string> VisibleTexts() const;
    bool HasVisibleText(const std::string& text) const;
    // The text shown by the object (or by its first text-showing descendant); empty when none.
    std::string ReadText(const std::string& path) const;

    // Pointer input at the object's screen point; the frames run. False (and `error`) when the object
    // is missing or inactive.
    bool Tap(const std::string& path, std::string* error = nullptr);
    bool TapText(const std::string& text, std::string* error = nullptr);
    bool TapAt(Vec2 screenPoint);
    bool Drag(const std::string& path, Vec2 delta, std::string* error = nullptr);
    bool DragAt(Vec2 from, Vec2 delta, int steps = 6);
    bool Hold(const std::string& path, float seconds, std::string* error = nullptr);
    // Types into an input field (through the component's own typing entry).
    bool Type(const std::string& path, const std::string& text, std::string* error = nullptr);
    // Screen point of an object: centre of its rect for UI, through the main camera otherwise.
    static bool ScreenPointOf(const GameObject* go, Vec2& out);

    // Indented tree: names, inactive marks, component types and their dump texts.
    std::string DumpTree() const;

    // Where UI and world objects meet the screen; the ui and render modules install these.
    static std::function<bool(const GameObject*, Vec2&)>& screenPointLocator();
    static std::function<bool(GameObject*, const std::string&)>& typer();
    // How the runner's `scene NAME` changes scenes; the game routes it through its loading scene.
    static std::function<void(const std::string&)>& sceneLoader();

private:
    BootOptions options_;
    std::string tempDir_;
};

// The folder of a source file from the project's root ("port/wharf" for
// ".../port/wharf/WharfRunnerCommands.cpp"); a file outside the root keeps its own folder path.
std::string SourceFolder(const std::string& file);

// One command a line; '#' starts a comment; arguments split on spaces, "double quotes" group.
class ScriptRunner {
public:
    struct Context {
        Harness& harness;
        std::vector<std::string> args;
        std::string line;  // the whole line as written
        int lineNumber;
        // Set by a command, beside its error, when the line itself is wrong (it names nothing the
        // command can act on) rather than the game: the run ends with 2, as for an unreadable script.
        bool badScript = false;
    };
    // Returns false with `error` set to fail the script.
    using Command = std::function<bool(Context&, std::string& error)>;
    // `file` is the registering source, filled in at the call: the runner's reference
    // (docs/runner.md) names the folder each command comes from.
    static void RegisterCommand(const std::string& name, std::string usage, Command command,
                                const char* file = __builtin_FILE());
    struct CommandInfo {
        std::string name;
        std::string usage;
        std::string folder;  // from the source root, e.g. "port/wharf"
    };
    // Every registered command, sorted by name.
    static std::vector<CommandInfo> RegisteredCommands();
    // A check run after every line of every script: false (with `error` set) fails the script at
    // that line. For faults that surface inside the game rather than in a command, such as a
    // queued value that the game's own call later refuses.
    using Check = std::function<bool(std::string& error)>;
    static void RegisterAfterLineCheck(Check check);

    explicit ScriptRunner(Harness& h) : h_(h) {}
    // 0 when every line ran and every expectation held; 1 on the first failure (after printing the
    // line, the reason and a dump); 2 when the script cannot be read or a line is marked bad.
    int RunFile(const std::string& path);
    int RunText(const std::string& text, const std::string& name = "<script>");
    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }

private:
    Harness& h_;
    bool quit_ = false;
};

}  // namespace eng::testing
