// Sea-map sections: loading the full start section (tables and layout cached, as on a re-entry
// after a battle or a port), and packing and unpacking the fog of twenty sections, as every save
// text and every load does. Each prints frame%.
#include <memory>
#include <string>

#include "bench/BenchCommon.h"
#include "data/player/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "shell/core/Grid.h"
#include "world/Map.h"
#include "world/MapSaveData.h"

namespace {

std::unique_ptr<eng::testing::Harness> harness;

void Boot() {
    if (harness) return;
    eng::testing::Harness::SetGame(
        [](const eng::testing::BootOptions&) {
            eng::SceneManager::RegisterScene("Main", [](eng::Scene&) { eng::GameObject::Create("MainManager"); });
        },
        "Main");
    eng::testing::BootOptions o;
    o.assetsDir = std::string(TIDEMARK_SOURCE_DIR) + "/assets";
    harness = std::make_unique<eng::testing::Harness>(o);
    harness->Step(2);
    Grid::userData = std::make_shared<UserData>();
}

void InitMapFullSection(benchmark::State& state) {
    Boot();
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
    Boot();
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
    {
        eng::LogCapture quiet;  // the loads' log lines would be timed too
        benchmark::RunSpecifiedBenchmarks();
    }
    Map::ResetMoveObjects();
    Grid::userData.reset();
    harness.reset();
    benchmark::Shutdown();
    return 0;
}
