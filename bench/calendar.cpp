// The calendar's two costs at sea: an ordinary day end (losses, daily use, countdowns, the girls'
// mail check) with a crewed fleet, and the frame steps that end no day, a million at a time.
// Printed as microseconds and as shares of one 16.7 ms frame.
#include <cstdio>
#include <memory>
#include <string>

#include "bench/BenchCommon.h"
#include "data/player/UserData.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Application.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"

namespace {

bool SetUpVoyage() {
    eng::Application::SetDataPath(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
    eng::Resources::ClearCache();
    JsonDataManager::Clear();
    LanguageUtil::get("");
    Grid::userData = std::make_shared<UserData>();
    UserData& user = *Grid::userData;
    for (int i = 0; i < 2; ++i) {
        ShipPtr ship = user.AddShipToShipBag("2104", false, true);
        if (!ship || !user.team.AddShipFromShipBag(ship->UUID, -1)) return false;
        ship->sailorNum = ship->maxSailorNum;
    }
    user.team.UpdateData(false);
    for (const char* id : {"girl_1", "girl_2"}) user.allGirls.emplace_back(id);
    Global::NO_SAILOR = false;
    return user.timer.IsRunning();
}

// A plain mid-May day: no month, quarter, dated event, amnesty or mail day.
void OrdinaryDayEnd(benchmark::State& state) {
    if (!SetUpVoyage()) {
        state.SkipWithError("the sample world gave no running calendar or fleet");
        return;
    }
    UserData& user = *Grid::userData;
    Timer& timer = user.timer;
    {
        FrameShare share(state);
        for (auto _ : state) {
            timer.year = 257;
            timer.month = 5;
            timer.day = 10;
            timer.seadays = 1;
            timer.frameCounter = static_cast<int64_t>(timer.frameCounterMax);
            user.team.totalFood = user.team.totalWater = 100000;
            benchmark::DoNotOptimize(timer.updateFrameCounter());
        }
    }
    Grid::userData.reset();
}
BENCHMARK(OrdinaryDayEnd)->Unit(benchmark::kMicrosecond);

void MillionQuietFrameSteps(benchmark::State& state) {
    if (!SetUpVoyage()) {
        state.SkipWithError("the sample world gave no running calendar");
        return;
    }
    Timer& timer = Grid::userData->timer;
    timer.frameCounterMax = 2e6f;  // no day ends within the million
    {
        FrameShare share(state);
        for (auto _ : state) {
            timer.frameCounter = 0;
            for (int i = 0; i < 1000000; ++i) benchmark::DoNotOptimize(timer.updateFrameCounter());
        }
    }
    Grid::userData.reset();
}
BENCHMARK(MillionQuietFrameSteps)->Unit(benchmark::kMillisecond);

class Summary : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (auto& r : runs) {
            const bool million = r.benchmark_name().find("Million") != std::string::npos;
            const double ms = r.GetAdjustedRealTime() / (million ? 1.0 : 1000.0);
            if (million)
                // milliseconds per million steps are nanoseconds per step
                std::printf("a million quiet frame steps: %.2f ms (%.2f ns each), %.6f%% of a frame per step\n", ms, ms,
                            100.0 * ms / 1e6 / kFrameBudgetMs);
            else
                std::printf("one day end: %.1f us, %.3f%% of a 16.7 ms frame\n", ms * 1000.0,
                            100.0 * ms / kFrameBudgetMs);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    eng::LogCapture quiet;  // an ordinary day logs nothing; a line would be timed too
    Summary reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
