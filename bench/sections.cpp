// Sea-map sections over the mid-game player: loading the full start section (tables and layout
// cached, as on a re-entry after a battle or a port), and packing and unpacking the fog of twenty
// sections, as every save text and every load does. Each prints frame%.
#include <memory>
#include <string>

#include "bench/BenchCommon.h"
#include "bench/MidGameBench.h"
#include "data/player/UserData.h"
#include "engine/core/Log.h"
#include "shell/core/Grid.h"
#include "world/Map.h"
#include "world/MapSaveData.h"

namespace {

// The mid-game player (sections met, fog cleared in bands) in a headless game.
bool Boot(benchmark::State& state) {
    if (MidGameBench::Ready()) return true;
    state.SkipWithError(MidGameBench::problem.c_str());
    return false;
}

void InitMapFullSection(benchmark::State& state) {
    if (!Boot(state)) return;
    Map warm;
    if (!warm.InitMap("1001")) return state.SkipWithError("section 1001 does not load");
    FrameShare share(state);
    for (auto _ : state) {
        Map map;
        benchmark::DoNotOptimize(map.InitMap("1001"));
    }
}
BENCHMARK(InitMapFullSection)->Unit(benchmark::kMicrosecond);

void MistOverTwentySections(benchmark::State& state) {
    if (!Boot(state)) return;
    UserData user;
    for (int s = 0; s < 20; ++s) {
        auto section = user.GetMapSaveData(std::to_string(2001 + s));
        for (int r = 0; r < MapSaveData::kSide; ++r)
            for (int c = (r + s) % 3; c < MapSaveData::kSide; c += 3) section->explore[r][c] = true;
    }
    FrameShare share(state);
    for (auto _ : state) {
        user.SaveMist();
        user.LoadMist();
        user.ResetMistStr();
    }
}
BENCHMARK(MistOverTwentySections)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FrameReporter reporter;
    {
        eng::LogCapture quiet;  // the loads' log lines would be timed too
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    Map::ResetMoveObjects();
    Grid::userData.reset();
    MidGameBench::Shutdown();
    benchmark::Shutdown();
    return 0;
}
