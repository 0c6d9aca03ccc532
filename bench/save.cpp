// The save and the calendar over the mid-game state (tests/data/MidGameFixture.h): writing the
// save text (fog packed and dropped again, as the slot window does), reading it back (checks and
// Expand included), one ordinary day end, and a million frame steps that end no day. Printed in
// milliseconds and as shares of a 5 ms save budget and of the 16.7 ms frame.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchCommon.h"
#include "bench/MidGameBench.h"
#include "data/player/UserData.h"
#include "data/save/SaveText.h"
#include "engine/core/Log.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"

namespace {

constexpr double kSaveBudgetMs = 5.0;

const std::string& problem = MidGameBench::problem;

// A headless game (day ends queue chats on its panels) holding the mid-game state.
bool Ready() {
    if (!MidGameBench::Ready()) return false;
    // Full stores that nobody eats: no supply warnings in the day ends.
    Global::NoConsumeOnSea = true;
    return true;
}

std::string Write(UserData& ud) {
    std::string error;
    ud.SaveMist();
    std::optional<std::string> text = SaveText::WriteUserData(ud, error);
    ud.ResetMistStr();
    return text.value_or("");
}

void SaveWrite(benchmark::State& state) {
    if (!Ready()) return state.SkipWithError(problem.c_str());
    UserData& ud = *Grid::userData;
    size_t bytes = 0;
    {
        FrameShare share(state);
        for (auto _ : state) {
            std::string text = Write(ud);
            bytes = text.size();
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveWrite)->Unit(benchmark::kMillisecond);

void SaveRead(benchmark::State& state) {
    if (!Ready()) return state.SkipWithError(problem.c_str());
    const std::string text = Write(*Grid::userData);
    std::string error;
    {
        FrameShare share(state);
        for (auto _ : state) {
            std::shared_ptr<UserData> back = SaveText::ReadUserData(text, error);
            if (!back) return state.SkipWithError(("the save does not read back: " + error).c_str());
            benchmark::DoNotOptimize(back.get());
        }
    }
}
BENCHMARK(SaveRead)->Unit(benchmark::kMillisecond);

// Every iteration ends the same ordinary day (the 5th, no quarter, mail or amnesty date).
void OneDayEnd(benchmark::State& state) {
    if (!Ready()) return state.SkipWithError(problem.c_str());
    Timer& timer = Grid::userData->timer;
    if (!timer.IsRunning()) return state.SkipWithError("the calendar does not run on the sample world");
    const Timer start = timer;
    {
        FrameShare share(state);
        for (auto _ : state) {
            timer.year = start.year;
            timer.month = 3;
            timer.day = 5;
            timer.seadays = 3;
            timer.frameCounter = static_cast<int64_t>(timer.frameCounterMax);
            bool ended = timer.updateFrameCounter();
            if (!ended) return state.SkipWithError("the step ended no day");
        }
    }
    timer.year = start.year;
    timer.month = start.month;
    timer.day = start.day;
}
BENCHMARK(OneDayEnd)->Unit(benchmark::kMillisecond);

void MillionQuietFrames(benchmark::State& state) {
    if (!Ready()) return state.SkipWithError(problem.c_str());
    Timer& timer = Grid::userData->timer;
    if (!timer.IsRunning()) return state.SkipWithError("the calendar does not run on the sample world");
    {
        FrameShare share(state);
        for (auto _ : state) {
            bool ended = false;
            for (int i = 0; i < 1000000; ++i) {
                timer.frameCounter = 0;
                ended |= timer.updateFrameCounter();
            }
            if (ended) return state.SkipWithError("a step ended a day");
        }
    }
}
BENCHMARK(MillionQuietFrames)->Unit(benchmark::kMillisecond);


}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FrameReporter reporter("save budget", kSaveBudgetMs);
    {
        eng::LogCapture quiet;  // the build's and the day ends' log lines would be timed too
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    if (!problem.empty()) std::fprintf(stderr, "mid-game state: %s\n", problem.c_str());
    Grid::userData.reset();
    MidGameBench::Shutdown();
    benchmark::Shutdown();
    return 0;
}
