// Physics queries among 300 colliders (circles, turned boxes, hexagons) spread over a sea patch,
// the way the sea map probes around a fleet and the battle sweeps its shots.
#include "bench/BenchCommon.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Engine.h"

using namespace eng;

namespace {

constexpr int kColliders = 300;

struct Probe {
    Vec2 origin, direction;
};

std::vector<Probe> g_probes;

void BuildScene() {
    static bool built = false;
    if (built) return;
    built = true;
    Engine::Shutdown();
    std::mt19937 rng(20240601);
    std::uniform_real_distribution<float> pos(-20, 20), unit(0, 1);
    for (int i = 0; i < kColliders; ++i) {
        std::string name = std::to_string(i);  // (a "c" + prefix trips a false -Wrestrict in GCC 12)
        auto* go = GameObject::Create(name);
        go->layer = i % 4;
        go->transform()->SetPosition({pos(rng), pos(rng), 0});
        go->transform()->SetLocalRotation(unit(rng) * 360);
        switch (i % 3) {
            case 0: go->AddComponent<CircleCollider2D>()->SetRadius(0.2f + unit(rng)); break;
            case 1: go->AddComponent<BoxCollider2D>()->SetSize({0.3f + unit(rng) * 2, 0.3f + unit(rng)}); break;
            default: {
                std::vector<Vec2> hex;
                float r = 0.3f + unit(rng);
                for (int k = 0; k < 6; ++k)
                    hex.push_back({r * std::cos(k * Mathf::PI / 3), r * std::sin(k * Mathf::PI / 3)});
                go->AddComponent<PolygonCollider2D>()->SetPoints(hex);
            }
        }
    }
    for (int i = 0; i < 256; ++i) {
        float a = unit(rng) * 2 * Mathf::PI;
        g_probes.push_back({{pos(rng), pos(rng)}, {std::cos(a), std::sin(a)}});
    }
}

// Contact probe of the sea map: a small circle swept a short way.
void BM_CircleCast(benchmark::State& state) {
    BuildScene();
    size_t i = 0;
    for (auto _ : state) {
        const Probe& p = g_probes[i++ & 255];
        benchmark::DoNotOptimize(Physics2D::CircleCast(p.origin, 0.06f + 5.0f / 70, p.direction, 2));
    }
}
BENCHMARK(BM_CircleCast);

// A shot sweeping the whole patch and collecting everything on its way.
void BM_CircleCastAll(benchmark::State& state) {
    BuildScene();
    size_t i = 0;
    for (auto _ : state) {
        const Probe& p = g_probes[i++ & 255];
        benchmark::DoNotOptimize(Physics2D::CircleCastAll(p.origin, 0.3f, p.direction, 40));
    }
}
BENCHMARK(BM_CircleCastAll);

// The merchant contact test: every collider of one layer within 4 units.
void BM_OverlapCircleAllOneLayer(benchmark::State& state) {
    BuildScene();
    size_t i = 0;
    for (auto _ : state) {
        const Probe& p = g_probes[i++ & 255];
        benchmark::DoNotOptimize(Physics2D::OverlapCircleAll(p.origin, 4, 1 << 2));
    }
}
BENCHMARK(BM_OverlapCircleAllOneLayer);


}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FrameReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    Engine::Shutdown();
    return 0;
}
