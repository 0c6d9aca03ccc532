// The card-run battle headless: a seeded battle of the sample run's deck against the boss on the
// recording screen, autoplayed to its end (ms and rounds per battle, the mean round as a share of a
// 16.7 ms frame; goal below 1 %), and the played-card state worked out with five cards played.
#include <chrono>
#include <memory>
#include <string>

#include "app/GameRegistry.h"
#include "bench/BenchCommon.h"
#include "cards/RogueLikeCardBag.h"
#include "cards/RogueLikeCardSceneManager.h"
#include "cards/battle/RlcardScreen.h"
#include "data/player/UserData.h"
#include "engine/testing/Harness.h"
#include "shell/core/Grid.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/RogueLikeCardSceneInitData.h"

namespace {
const char* kBoss = "enemy_60";

std::unique_ptr<eng::testing::Harness> Boot() {
    eng::testing::Harness::SetGame(tidemark::RegisterGame, "Login");
    eng::testing::BootOptions o;
    o.assetsDir = std::string(TIDEMARK_SOURCE_DIR) + "/assets";
    o.startScene = "Login";
    o.logLevel = "error";
    o.seed = 7;
    LoadingSceneInitData::nextSceneName.clear();
    auto h = std::make_unique<eng::testing::Harness>(o);
    h->Step(3);
    Grid::userData = std::make_shared<UserData>();
    auto bag = std::make_shared<RogueLikeCardBag>();
    bag->Init(false);
    Grid::userData->rogueLikeCardBag = bag;
    RlcardScreen::Use(std::make_shared<RecordingRlcardScreen>());
    return h;
}

RogueLikeCardSceneManager* EnterBoss(eng::testing::Harness& h) {
    RogueLikeCardSceneInitData::enemyId = kBoss;
    RogueLikeCardSceneInitData::cardBattleType = RogueLikeCardBattleType::Street;
    LoadingSceneManager::LoadingScene("RogueLikeCard");
    h.StepUntil([] { return Grid::rogueLikeCardSceneManager.get() != nullptr; }, 600);
    return Grid::rogueLikeCardSceneManager.get();
}

// The runner's autoplayer: every playable card, then the end of the turn. The rounds played.
int Autoplay(eng::testing::Harness& h, RogueLikeCardSceneManager& m) {
    int rounds = 0;
    while (!m.gameOver && rounds < 200) {
        if (!h.StepUntil([&] { return m.gameOver || (m.IsCanClick() && m.PowerRefilled()); }, 60 * 120)) break;
        if (m.gameOver) break;
        h.Step(30);
        for (int slot = 1; slot <= 5; ++slot)
            if (m.HandSlot(slot) && m.CanCardBeShowOut(m.HandSlot(slot))) m.PlayCardFromDetail(slot);
        h.Step(1);
        if (m.gameOver) break;
        m.EndTurnByButton();
        ++rounds;
    }
    return rounds;
}

void Shutdown() {
    RlcardScreen::Use(nullptr);
    Grid::userData.reset();
    eng::testing::Harness::SetGame(nullptr, "");
}

void BossBattle(benchmark::State& state) {
    double ms = 0;
    int rounds = 0;
    for (auto _ : state) {
        auto h = Boot();
        RogueLikeCardSceneManager* m = EnterBoss(*h);
        if (!m) {
            state.SkipWithError("the battle did not start");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        rounds += Autoplay(*h, *m);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        h.reset();
        Shutdown();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["battle_ms"] = ms / n;
    state.counters["rounds"] = rounds / n;
    // The mean round's wall time, headless frames of the harness included, in the frame budget.
    state.counters["round_frame%"] = rounds > 0 ? 100.0 * (ms / rounds) / kFrameBudgetMs : 0;
    state.counters["goal_round_frame%"] = 1;
}
BENCHMARK(BossBattle)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

void DealWithFivePlayed(benchmark::State& state) {
    auto h = Boot();
    RogueLikeCardSceneManager* m = EnterBoss(*h);
    if (!m) {
        Shutdown();
        return state.SkipWithError("the battle did not start");
    }
    m->ourBattleCard.clear();
    for (int i = 0; i < 5; ++i) m->ourBattleCard.push_back(Grid::userData->rogueLikeCardBag->cardBag[static_cast<size_t>(i)]);
    {
        FrameShare share(state);
        for (auto _ : state) {
            m->cardStateTroupe->Deal();
            benchmark::DoNotOptimize(m->cardStateTroupe->ourBattleCardStates.size());
        }
    }
    h.reset();
    Shutdown();
}
BENCHMARK(DealWithFivePlayed)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
