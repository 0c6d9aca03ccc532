#pragma once
// The benchmarks over the mid-game state (tests/data/MidGameFixture.h): a headless game on the
// sample world, built once per process.
#include <cstdio>
#include <memory>
#include <string>

#include "bench/BenchCommon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "shell/core/Grid.h"
#include "tests/data/MidGameFixture.h"

class MidGameBench {
public:
    // True once the game runs with the mid-game state; `problem` says why not otherwise.
    static bool Ready() {
        if (harness) return problem.empty();
        eng::testing::Harness::SetGame(
            [](const eng::testing::BootOptions&) {
                eng::SceneManager::RegisterScene("Main", [](eng::Scene&) { eng::GameObject::Create("MainManager"); });
            },
            "Main");
        eng::testing::BootOptions o;
        o.assetsDir = std::string(TIDEMARK_SOURCE_DIR) + "/assets";
        harness = std::make_unique<eng::testing::Harness>(o);
        harness->Step(2);
        problem = midgame::Build();
        return problem.empty();
    }
    static void Shutdown() { harness.reset(); }

    // The whole main of such a benchmark: the registered benchmarks with the console quiet (prices
    // write their factors to it; not timed as output), then why a state could not be made, if not.
    static int Main(int argc, char** argv, const char* what, const std::string& why) {
        benchmark::Initialize(&argc, argv);
        FrameReporter reporter;
        {
            eng::LogCapture quiet;
            benchmark::RunSpecifiedBenchmarks(&reporter);
        }
        if (!why.empty()) std::fprintf(stderr, "%s: %s\n", what, why.c_str());
        Grid::userData.reset();
        Shutdown();
        benchmark::Shutdown();
        return 0;
    }

    inline static std::unique_ptr<eng::testing::Harness> harness;
    inline static std::string problem;
};
