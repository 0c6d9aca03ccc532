// Engine core hot loops: a crowded frame, a big prefab, and handle lookups after churn.
#include <string>
#include <vector>

#include "bench/BenchCommon.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"

using namespace eng;

namespace {
// Each object costs a frame one virtual Update and one coroutine resume. Loop never returns by
// itself, so the load stays the same from frame to frame.
struct Spinner : Behaviour {
    float angle = 0;
    int woke = 0;
    void Update() override { angle += 0.5f; }
    Coroutine Loop() {
        for (;;) {
            co_await NextFrame{};
            ++woke;
        }
    }
    void Start() override { StartCoroutine(Loop()); }
};

void FrameOf10000Behaviours(benchmark::State& state) {
    Engine::Shutdown();
    for (int i = 0; i < 10000; ++i) GameObject::Create("o" + std::to_string(i))->AddComponent<Spinner>();
    // This step is left untimed so that work done once for a new object does not count as frame
    // cost.
    Engine::Step(1.0f / 60);
    {
        FrameShare share(state);
        for (auto _ : state) Engine::Step(1.0f / 60);
    }
    Engine::Shutdown();
}
BENCHMARK(FrameOf10000Behaviours)->Unit(benchmark::kMillisecond);

// Builds the tree depth first. left is one budget shared by the whole recursion, and each node
// takes its name from it before lowering it. Depths 0 to 2 hold up to six children and depth 3
// holds leaves, so one call can place 1 + 6 + 36 + 216 = 259 nodes.
nlohmann::json Node(int& left, int depth) {
    nlohmann::json n = {{"name", "n" + std::to_string(left)}, {"rect", {{"size", {100, 30}}}}};
    --left;
    if (depth < 3) {
        n["children"] = nlohmann::json::array();
        for (int i = 0; i < 6 && left > 0; ++i) n["children"].push_back(Node(left, depth + 1));
    }
    return n;
}

void Instantiate200NodePrefab(benchmark::State& state) {
    Engine::Shutdown();
    Prefab p;
    p.path = "bench/Generated";
    int left = 200;
    p.root = Node(left, 0);
    while (left > 0) p.root["children"].push_back(Node(left, 3));
    {
        FrameShare share(state);
        for (auto _ : state) {
            GameObject* go = p.Instantiate();
            benchmark::DoNotOptimize(go);
            // Destroying inside the loop keeps the object count level, so the figure covers making
            // and destroying the tree.
            Object::DestroyImmediate(go);
        }
    }
    Engine::Shutdown();
}
BENCHMARK(Instantiate200NodePrefab)->Unit(benchmark::kMicrosecond);

void RefLookupsAfterChurn(benchmark::State& state) {
    Engine::Shutdown();
    std::vector<Ref<GameObject>> refs;
    for (int round = 0; round < 10; ++round) {
        std::vector<GameObject*> made;
        for (int i = 0; i < 500; ++i) made.push_back(GameObject::Create("c"));
        // Handles are taken while every object lives; half of them then go dead.
        for (int i = 1; i < 500; i += 5) refs.emplace_back(made[static_cast<size_t>(i)]);
        // Handles sit at 1, 6, 11, 16 and so on; the even ones (6, 16, ...) lose their object
        // here. That leaves 50 of 100 alive per round, 500 of 1000 in all.
        for (int i = 0; i < 500; i += 2) Object::DestroyImmediate(made[static_cast<size_t>(i)]);
    }
    refs.resize(1000);
    {
        FrameShare share(state);
        for (auto _ : state) {
            int alive = 0;
            for (auto& r : refs) alive += r ? 1 : 0;
            benchmark::DoNotOptimize(alive);
        }
    }
    Engine::Shutdown();
}
BENCHMARK(RefLookupsAfterChurn)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
