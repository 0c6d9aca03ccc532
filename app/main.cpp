// tidemark: picks a backend, boots the game and runs the frame loop (or a script of test steps).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <random>
#include <thread>
#include <vector>

#include "app/GameRegistry.h"
#include "shell/dev/ChaosBanTool.h"
#include "engine/audio/Audio.h"
#include "engine/audio/sdl/MixerAudioBackend.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/HostApp.h"
#include "engine/render/sdl/SdlScreenshot.h"
#include "engine/render/sdl/SdlText.h"
#include "engine/render/sdl/SdlWindow.h"
#include "engine/scene/Application.h"
#include "engine/testing/Harness.h"
#include "shell/script/RunnerDoc.h"

namespace {

// Goes to stdout with exit code 0 for --help, and to stderr with exit code 2 after an unknown
// option or a missing value.
const char* kUsage =
    "usage: tidemark [options]\n"
    "  --headless          run without a window (tests, scripts, machines without a display)\n"
    "  --window WxH        window size in points (default from tidemark.json, 640x1136 shrunk to fit)\n"
    "  --fullscreen        fill the desktop\n"
    "  --script FILE       run a script of test steps, then exit (1 on a failed expectation); headless\n"
    "                      unless --window or --fullscreen is given\n"
    "  --frames N          run N frames, then exit\n"
    "  --screenshot FILE   save the last frame as a PNG (after the script or --frames), drawn offscreen\n"
    "  --scene NAME        start in scene NAME instead of Login\n"
    "  --seed N            seed of the engine's random stream (default 1)\n"
    "  --data DIR          persistent data folder (default $XDG_DATA_HOME/tidemark)\n"
    "  --log-level LEVEL   error, warning, info or debug (default from tidemark.json)\n"
    "  --screen WxH        virtual screen size (default 640x1136)\n"
    "  --cheats            developers only: the cheat panel in the Login scene, kept from then on\n"
    "  --runner-doc FILE   rewrite the command and key tables of FILE (docs/runner.md) from the registry\n"
    "  --runner-doc-check FILE  exit 1, naming each row, when FILE's tables differ from the registry\n"
    "  --help              this text\n";

// Accepts a string only when strtoull consumes it to its end: "12" gives 12, "12x" fails. Null and
// empty strings are turned away first. A leading minus is refused because strtoull would wrap "-1"
// to a huge value. out may have been written even when the result is false, so callers read it
// only after success.
bool ParseUInt(const char* s, unsigned long long& out) {
    if (!s || !*s) return false;
    char* end = nullptr;
    out = std::strtoull(s, &end, 10);
    return *end == '\0' && s[0] != '-';
}

// The runner's reference against the registry, once the game has registered everything.
int RunnerDocMain(const std::string& path, bool check) {
    // Returns the process exit code: 2 when the file can't be read, generated or written, 1 when a
    // check finds differences, 0 otherwise. With check set the file is only read.
    std::string doc, error;
    if (!eng::Files::ReadFile(path, doc, &error))
        return std::fprintf(stderr, "tidemark: %s cannot be read: %s\n", path.c_str(), error.c_str()), 2;
    const RunnerDoc::Registry registry = RunnerDoc::Live();
    if (check) {
        std::vector<std::string> faults = RunnerDoc::Check(doc, registry);
        // The comma operator prints first and then yields the exit code, so a single return does
        // both. The error exits in main use the same form.
        if (faults.empty()) return std::printf("%s lists all %zu commands and %zu keys\n", path.c_str(),
                                               registry.commands.size(), registry.keys.size()), 0;
        std::fprintf(stderr, "%s is out of step with the runner's registry:\n", path.c_str());
        for (const std::string& f : faults) std::fprintf(stderr, "  %s\n", f.c_str());
        std::fputs(RunnerDoc::HowToRegenerate(path).c_str(), stderr);
        return 1;
    }
    std::string out;
    if (!RunnerDoc::Generate(doc, registry, out, error)) return std::fprintf(stderr, "tidemark: %s: %s\n", path.c_str(), error.c_str()), 2;
    if (!eng::Files::WriteFileAtomic(path, out, &error))
        return std::fprintf(stderr, "tidemark: %s cannot be written: %s\n", path.c_str(), error.c_str()), 2;
    // The check runs again on the text just generated. Whatever it still reports is listed as work
    // left for a writer, and the exit code stays 0 because the file itself was written.
    for (const std::string& f : RunnerDoc::Check(out, registry)) std::fprintf(stderr, "  still to write: %s\n", f.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    eng::testing::BootOptions opts;
    // Kept apart from opts.seed, because a seed equal to the default must still count as given and
    // not be replaced by a random one.
    bool seedGiven = false;
    bool headless = false;
    bool windowAsked = false;
    eng::sdl::WindowOptions windowOpts;
    std::string script, screenshot, runnerDoc;
    bool runnerDocCheck = false;
    // -1 marks that --frames was not given. The run modes at the end test frames >= 0, so --frames
    // 0 counts as given.
    long long frames = -1;

    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the flag's value and moves i past it, so the loop doesn't
        // read it again as an option. With nothing left it prints the usage and exits with 2.
        auto value = [&](const char* flag) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "tidemark: %s needs a value\n%s", flag, kUsage);
                std::exit(2);
            }
            return argv[++i];
        };
        unsigned long long n = 0;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--window") {
            const char* v = value("--window");
            int w = 0, h = 0;
            // tail catches text after the height: "640x480" fills two fields and passes,
            // "640x480px" fills a third, so the count is 3 and the value is refused.
            char tail = 0;
            if (std::sscanf(v, "%dx%d%c", &w, &h, &tail) != 2 || w < 64 || h < 64 || w > 16384 || h > 16384)
                return std::fprintf(stderr, "tidemark: --window needs WxH, e.g. 640x1136\n"), 2;
            windowOpts.width = w;
            windowOpts.height = h;
            windowAsked = true;
        } else if (a == "--cheats") {
            ChaosBanTool::developerFlag = true;
        } else if (a == "--fullscreen") {
            windowOpts.fullscreen = true;
            windowAsked = true;
        } else if (a == "--screenshot") {
            screenshot = value("--screenshot");
            // At least five characters means one before ".png". The length test also has to come
            // first, since size() - 4 would wrap round on a shorter name.
            if (screenshot.size() < 5 || screenshot.compare(screenshot.size() - 4, 4, ".png") != 0)
                return std::fprintf(stderr, "tidemark: --screenshot needs a file name ending in .png\n"), 2;
        } else if (a == "--script") {
            script = value("--script");
        } else if (a == "--frames") {
            if (!ParseUInt(value("--frames"), n)) return std::fprintf(stderr, "tidemark: --frames needs a whole number\n"), 2;
            frames = static_cast<long long>(n);
        } else if (a == "--scene") {
            opts.startScene = value("--scene");
        } else if (a == "--seed") {
            if (!ParseUInt(value("--seed"), n)) return std::fprintf(stderr, "tidemark: --seed needs a whole number\n"), 2;
            opts.seed = n;
            seedGiven = true;
        } else if (a == "--data") {
            opts.dataDir = value("--data");
        } else if (a == "--log-level") {
            opts.logLevel = value("--log-level");
            // The level is parsed here just to refuse an unknown name at once; the boot options
            // carry the text, and l is dropped.
            eng::LogLevel l;
            if (!eng::Log::ParseLevel(opts.logLevel, l))
                return std::fprintf(stderr, "tidemark: unknown log level \"%s\"\n", opts.logLevel.c_str()), 2;
        } else if (a == "--runner-doc" || a == "--runner-doc-check") {
            // Both options share this branch, so a holds the one really typed and a missing value
            // is reported under that name.
            runnerDoc = value(a.c_str());
            runnerDocCheck = a == "--runner-doc-check";
        } else if (a == "--screen") {
            const char* v = value("--screen");
            int w = 0, h = 0;
            if (std::sscanf(v, "%dx%d", &w, &h) != 2 || w < 64 || h < 64 || w > 8192 || h > 8192)
                return std::fprintf(stderr, "tidemark: --screen needs WxH, e.g. 640x1136\n"), 2;
            opts.screen = {static_cast<float>(w), static_cast<float>(h)};
        } else {
            std::fprintf(stderr, "tidemark: unknown option %s\n%s", a.c_str(), kUsage);
            return 2;
        }
    }

    // A player's run is not a test: without --seed (and outside scripts) every start differs.
    if (!seedGiven && script.empty()) opts.seed = (static_cast<uint64_t>(std::random_device{}()) << 32) | std::random_device{}();
    // The reference boots the game only to read its registry: a fresh temp folder, no window.
    if (opts.dataDir.empty() && runnerDoc.empty()) opts.dataDir = eng::Application::DefaultPersistentDataPath();
    // This comes before the conflict test on headless and windowAsked, so a --window beside
    // --runner-doc is dropped instead of refused.
    if (!runnerDoc.empty()) {
        headless = true;
        windowAsked = false;
    }
    opts.assetsDir = eng::Application::FindDataPath(argv[0]);
    if (opts.assetsDir.empty()) {
        std::fprintf(stderr, "tidemark: the assets folder was not found (set TIDEMARK_ASSETS)\n");
        return 2;
    }
    if (headless && windowAsked)
        return std::fprintf(stderr, "tidemark: --headless does not go with --window or --fullscreen\n"), 2;
    // Scripts are test runs: headless unless a window is asked for by name.
    if (!script.empty() && !windowAsked) headless = true;

    // Real font metrics whenever the font is there, so headless layout matches the window's.
    eng::sdl::InstallFontMetrics();
    // The game is handed over before the harness is constructed, so that the harness can register
    // it while booting. RunnerDocMain depends on this: it compares the file with a registry that
    // must be full by then.
    eng::testing::Harness::SetGame(tidemark::RegisterGame, tidemark::kFirstScene);
    eng::testing::Harness harness(opts);
    if (!runnerDoc.empty()) return RunnerDocMain(runnerDoc, runnerDocCheck);
    // The font is looked for now, with the settings read: left to the first text measured, the
    // search (fontconfig is asked in a child process) would stall that frame.
    eng::sdl::Fonts::Ready();

    if (!headless) {
        // Filled by whichever Open fails. The two failures weigh differently: without sound the
        // run goes on with a warning, without a window it turns headless.
        std::string why;
        if (eng::sdl::Window::Open(windowOpts, &why)) {
            // A window has a developer at it: the host-app stand-in asks him rather than waiting for ever.
            eng::HostApp::ShowPrompts(true);
            if (auto mixer = eng::sdl::MixerAudioBackend::Open(&why)) eng::Audio::SetBackend(std::move(mixer));
            else eng::Log::Warning("no sound: ", why);
        } else {
            std::fprintf(stderr, "tidemark: %s; running headless\n", why.c_str());
            // From here on headless tells what really happened and not what was asked for; the
            // choice of run mode below reads it again.
            headless = true;
        }
    }
    // Sound and window go before the engine's statics do.
    struct Teardown {
        // Declared after harness, so it is destroyed before it, and it runs on each return from
        // here on, a failed script's included.
        ~Teardown() {
            eng::Audio::SetBackend(nullptr);
            eng::sdl::Window::Close();
        }
    } teardown;
    // Closing step of a run: a non-zero code passes through without a picture, and a screenshot
    // that fails turns 0 into 1.
    auto finish = [&](int rc) {
        if (rc == 0 && !screenshot.empty()) {
            std::string error;
            if (!eng::sdl::Screenshot(screenshot, &error)) {
                std::fprintf(stderr, "tidemark: screenshot: %s\n", error.c_str());
                return 1;
            }
        }
        return rc;
    };

    if (!script.empty()) {
        eng::testing::ScriptRunner runner(harness);
        int rc = runner.RunFile(script);
        // A failed script ends the run here, so neither the extra frames nor the screenshot
        // follow.
        if (rc != 0) return rc;
    }
    // Picks how the run goes on. With a window, the loop runs unless a script has just finished
    // and no --frames was given. Headless with --frames steps that many frames; headless with
    // neither script nor --frames plays until the game quits. A script alone enters no branch and
    // goes straight to finish, while --script with --window and --frames 60 passes 60 to the
    // window's loop after the script.
    if (!headless && (script.empty() || frames >= 0)) {
        eng::sdl::Window::Run(frames);
    } else if (frames >= 0) {
        harness.Step(static_cast<int>(frames));
    } else if (script.empty()) {
        // Headless play: real time at the target frame rate until the game quits.
        using clock = std::chrono::steady_clock;
        auto next = clock::now();
        while (!eng::Application::quitRequested()) {
            harness.Step(1);
            // The deadline moves on from the previous deadline, not from the present time, so one
            // slow step is made up by shorter waits and the rate doesn't drift. Integer division
            // makes the step 16666 microseconds. A deadline already past makes sleep_until return
            // at once.
            next += std::chrono::microseconds(1000000 / 60);
            std::this_thread::sleep_until(next);
        }
    }
    return finish(0);
}
