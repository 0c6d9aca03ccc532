#pragma once
// A seeded random player: it taps whatever a player could tap, presses back now and then and taps
// the open sea, and stops at the first crash, error line, trap (a screen with nothing to tap and
// nothing that ends on its own), pause level never given back, or memory that keeps growing.
// Its own random stream is seeded from the run's seed, so a run repeats exactly and the game's own
// draws are not shifted.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng::testing {
class Harness;
}

struct MonkeyOptions {
    int steps = 1000;
    uint64_t seed = 1;
    std::string from = "title";  // title, port (a new game in the home port), sea (out at sea, supplied),
                                 // here (the game as the script left it)
    int trapFrames = 600;        // frames with nothing to tap before the screen counts as a trap
    bool layoutCheck = true;     // on each new screen; findings are printed and counted, not failed
    bool printScreens = true;    // a line on standard output per new screen (and layout finding)
    // Memory may grow by this much over the run (after the warm-up) before it counts as a leak.
    double memoryMarginMb = 512;
};

struct MonkeyResult {
    int steps = 0;
    int quitAt = 0;  // the step before which the game quit at the player's asking; 0: it did not
    std::vector<std::string> screens;  // in the order first seen
    std::map<std::string, int> taps;   // by target path ("sea" for taps on the open sea)
    int backs = 0, seaTaps = 0, typed = 0, skipped = 0, idle = 0;
    uint64_t errors = 0, warnings = 0;
    int traps = 0, lostLevels = 0, layoutFindings = 0;
    // Frame times outside the Loading scene, in milliseconds.
    int64_t frames = 0, loadingFrames = 0;
    double p50 = 0, p99 = 0, worst = 0;
    std::string worstScreen;
    int worstStep = 0;
    double rssStartMb = 0, rssEndMb = 0;
    std::string failure;  // empty when the run passed
};

class Monkey {
public:
    Monkey(eng::testing::Harness& h, MonkeyOptions options);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Takes the game to the start; false with `error` when it cannot get there.
    bool Start(std::string& error);
    // All the steps; false at the first failure (result().failure says what, where and after what).
    bool Run();
    const MonkeyResult& result() const { return result_; }
    // The summary lines. The timing and memory figures differ between runs, so they come apart
    // from the lines that repeat exactly (screens, taps, findings).
    std::string Summary() const;
    std::string Figures() const;

    // "Scene" or "Scene / TopPanel".
    static std::string ScreenName();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    MonkeyResult result_;
};
