// Frame times under play: the random player from the title, from the home port and from the sea,
// with the frames of the Loading scene apart. Each start prints its p50, p99 and worst frame; the
// frame% line is the p99 frame's share of a 16.7 ms frame (goal: p99 under 2 ms, no frame over
// 16.7 ms). The worst frame is named with its screen and the step that led to it. Each start
// signs in against its own tidemark-server, as the game's runs do.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameRegistry.h"
#include "bench/BenchCommon.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/sdl/SdlText.h"
#include "engine/testing/Harness.h"
#include "tests/server/ServerProcess.h"
#include "shell/core/Global.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/script/Monkey.h"

namespace {

int Steps() {
    if (const char* s = std::getenv("TIDEMARK_MONKEY_STEPS")) return std::max(1, std::atoi(s));
    return std::getenv("TIDEMARK_BENCH_ONCE") ? 20 : 2000;
}

void MonkeyFrames(benchmark::State& state, const char* from) {
    MonkeyResult r;
    std::string failure;
    const std::string root = eng::Files::MakeTempDir("tidemark-bench-monkey-");
    const std::string key = "BenchMonkeyKey01";
    ServerProcess server(root + "/server", ServerProcess::Config(key, {{"maxSaveBytes", 8 * 1024 * 1024}}));
    std::string why;
    if (!server.Start(&why)) {
        state.SkipWithError(("tidemark-server did not start: " + why).c_str());
        return;
    }
    const std::string dataDir = root + "/game";
    eng::Files::MakeDirs(dataDir);
    const nlohmann::json config = {
        {"netEncryptKey", key},
        {"net", {{"entranceUrl", "http://" + server.host() + ":" + std::to_string(server.port()) + "/"}}}};
    eng::Files::WriteFileAtomic(dataDir + "/tidemark.json", config.dump());
    for (auto _ : state) {
        // The window's font measures the texts, as in the game.
        eng::sdl::InstallFontMetrics();
        eng::testing::Harness::SetGame(tidemark::RegisterGame, tidemark::kFirstScene);
        eng::testing::BootOptions o;
        o.assetsDir = std::string(TIDEMARK_SOURCE_DIR) + "/assets";
        o.logLevel = "error";
        o.seed = 7;
        o.dataDir = dataDir;
        LoadingSceneInitData::nextSceneName.clear();
        // Signed out, as a fresh process starts: the title signs in and makes the server client.
        Global::uid.clear();
        auto h = std::make_unique<eng::testing::Harness>(o);
        eng::sdl::Fonts::Ready();
        h->Step(2);
        MonkeyOptions mo;
        mo.steps = Steps();
        mo.seed = 7;
        mo.from = from;
        mo.layoutCheck = false;
        mo.printScreens = false;
        Monkey m(*h, mo);
        std::string error;
        if (!m.Start(error)) failure = error;
        else if (!m.Run()) failure = m.result().failure;
        r = m.result();
        h.reset();
        eng::testing::Harness::SetGame(nullptr, "");
        eng::sdl::RemoveFontMetrics();
    }
    eng::Files::RemoveTree(root);
    state.counters["steps"] = r.steps;
    state.counters["p50_ms"] = r.p50;
    state.counters["p99_ms"] = r.p99;
    state.counters["worst_ms"] = r.worst;
    state.counters["frame%"] = 100.0 * r.p99 / kFrameBudgetMs;
    std::printf("monkey from %s: %d steps, %lld frames (%lld loading apart), p50 %.3f ms (frame%% %.2f), "
                "p99 %.3f ms (frame%% %.2f), worst %.3f ms (frame%% %.1f) on %s at step %d\n",
                from, r.steps, static_cast<long long>(r.frames), static_cast<long long>(r.loadingFrames), r.p50,
                100.0 * r.p50 / kFrameBudgetMs, r.p99, 100.0 * r.p99 / kFrameBudgetMs, r.worst,
                100.0 * r.worst / kFrameBudgetMs, r.worstScreen.c_str(), r.worstStep);
    if (!failure.empty()) std::printf("monkey from %s failed: %s\n", from, failure.c_str());
    std::fflush(stdout);
}

void MonkeyFromTitle(benchmark::State& s) { MonkeyFrames(s, "title"); }
void MonkeyFromPort(benchmark::State& s) { MonkeyFrames(s, "port"); }
void MonkeyFromSea(benchmark::State& s) { MonkeyFrames(s, "sea"); }

}  // namespace

BENCHMARK(MonkeyFromTitle)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(MonkeyFromPort)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(MonkeyFromSea)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
