// The card run's heavy moments: a new street run and a new trial run laid out over the sample's
// run ports, and a thousand three-card rewards drawn at one port. Printed as milliseconds and as
// a share of one 16.7 ms frame.
#include <memory>
#include <string>

#include "bench/BenchCommon.h"
#include "cards/RogueLikeCardBag.h"
#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/util/MathUtil.h"

namespace {

void UseSample() {
    eng::Application::SetDataPath(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
    LanguageUtil::get("");
}

void NewRun(benchmark::State& state, bool trial) {
    UseSample();
    bool ok = true;
    {
        FrameShare share(state);
        for (auto _ : state) {
            RogueLikeCardBag bag;
            ok = ok && bag.Init(trial);
            benchmark::DoNotOptimize(bag.eventDic.size());
        }
    }
    if (!ok) state.SkipWithError("the sample's card run does not lay out");
}
void NewStreetRun(benchmark::State& state) { NewRun(state, false); }
void NewTrialRun(benchmark::State& state) { NewRun(state, true); }
BENCHMARK(NewStreetRun)->Unit(benchmark::kMillisecond);
BENCHMARK(NewTrialRun)->Unit(benchmark::kMillisecond);

void ThousandRewards(benchmark::State& state) {
    UseSample();
    RogueLikeCardBag bag;
    auto boss = Roguelikecardbattleconf::ById("enemy_4", false);
    if (!bag.Init(false) || !boss) return state.SkipWithError("the sample's card run does not lay out");
    const std::string port = "40001";
    size_t offered = 0;
    {
        FrameShare share(state);
        for (auto _ : state) {
            MathUtil::InitSeedFixation(*bag.SeedOf(port));
            MathUtil::ChangeSeed();
            for (int i = 0; i < BenchIterations(1000); ++i) offered += boss->GetDropCard(3, bag, {}, port, port, "15").size();
            benchmark::DoNotOptimize(offered);
        }
    }
    if (offered == 0) state.SkipWithError("no reward was drawn");
}
BENCHMARK(ThousandRewards)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    eng::LogCapture quiet;  // the run's log lines are not what is timed
    FrameReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
