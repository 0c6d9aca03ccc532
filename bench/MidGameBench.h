#pragma once
// The benchmarks over the mid-game state (tests/data/MidGameFixture.h): a headless game on the
// sample world, built once per process.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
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

    inline static std::unique_ptr<eng::testing::Harness> harness;
    inline static std::string problem;
};
