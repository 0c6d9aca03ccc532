// 2,000 active tweens ticked for one frame, as a share of the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include "bench/BenchCommon.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Engine.h"

using namespace eng;

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kTweens = 2000;

// Endless back-and-forth tweens, so every one stays active for the whole run.
void MakeLooseTweens() {
    GameObject* parent = GameObject::Create("Root");
    for (int i = 0; i < kTweens; ++i) {
        Transform* t = GameObject::Create("T", i % 2 ? parent : nullptr)->transform();
        float d = 0.5f + static_cast<float>(i % 7) * 0.25f;
        switch (i % 4) {
            case 0: Tween::LocalMove(t, {10, 5, 0}, d).SetLoops(-1, LoopType::Yoyo); break;
            case 1: Tween::Move(t, {-3, 8, 0}, d).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo); break;
            case 2: Tween::Scale(t, 2, d).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo); break;
            default: Tween::LocalRotate(t, 360, d).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart); break;
        }
    }
}

// The same number of tweens inside 200 sequences of 10 with callbacks between them.
void MakeSequences() {
    for (int s = 0; s < kTweens / 10; ++s) {
        SequenceHandle seq = Tween::Sequence();
        for (int i = 0; i < 10; ++i) {
            Transform* t = GameObject::Create("S")->transform();
            if (i % 2) seq.Join(Tween::Scale(t, 1.5f, 0.4f));
            else seq.Append(Tween::LocalMove(t, {3, 3, 0}, 0.4f)).AppendCallback([] {});
        }
        seq.SetLoops(-1, LoopType::Restart);
    }
}

void Run(benchmark::State& state, void (*make)()) {
    Engine::Shutdown();
    make();
    Tween::Update(kFrameSeconds, kFrameSeconds);  // every tween past its start
    {
        FrameShare share(state);
        for (auto _ : state) Tween::Update(kFrameSeconds, kFrameSeconds);
    }
    state.counters["top-level"] = Tween::ActiveCount();
    Engine::Shutdown();
}

void BM_TweensOneFrame(benchmark::State& state) { Run(state, MakeLooseTweens); }
void BM_SequencedTweensOneFrame(benchmark::State& state) { Run(state, MakeSequences); }

}  // namespace

BENCHMARK(BM_TweensOneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SequencedTweensOneFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
