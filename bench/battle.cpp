// The sea battle: one frame of nine ships against nine with shots, a tornado and a beam in flight,
// the skill gauges and the skill bar, and the whole test battle run headless (skill lines closed as
// a player closes them), in game seconds per real second.
#include <chrono>
#include <memory>
#include <string>

#include "app/GameRegistry.h"
#include "battle/BattleSceneManager.h"
#include "battle/projectiles/BulletBase.h"
#include "battle/projectiles/CannonParticleAttack.h"
#include "battle/skills/SkillController.h"
#include "battle/weapons/skill/CannonParticleOnShip.h"
#include "battle/weapons/skill/TornadoOnShip.h"
#include "bench/BenchCommon.h"
#include "data/TimePause.h"
#include "data/rows/npc/NpcType.h"
#include "data/rows/npc/Npcbattle.h"
#include "data/rows/npc/Pfleet.h"
#include "engine/core/Log.h"
#include "engine/testing/Harness.h"
#include "shell/core/Grid.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"

namespace {
std::unique_ptr<eng::testing::Harness> Boot(const std::string& scene) {
    eng::testing::Harness::SetGame(tidemark::RegisterGame, scene);
    eng::testing::BootOptions o;
    o.assetsDir = std::string(TIDEMARK_SOURCE_DIR) + "/assets";
    o.startScene = scene;
    o.logLevel = "error";
    LoadingSceneInitData::nextSceneName.clear();
    auto h = std::make_unique<eng::testing::Harness>(o);
    h->Step(3);
    return h;
}

void CloseOpeningTalk(eng::testing::Harness& h) {
    for (int i = 0; i < 8 && TimePause::GetCount() > 0; ++i) {
        h.Wait(1);
        h.Tap("UI/NpcChat(Clone)/background_btn");
    }
    h.Step(30);
}

// A captain's skill line holds the fight until it is tapped away.
void CloseSkillLine(eng::testing::Harness& h) {
    if (eng::GameObject* b = h.Find("UI/NpcChat(Clone)/background_btn"); b && b->activeInHierarchy())
        h.Tap("UI/NpcChat(Clone)/background_btn");
}

// A ship of ours with a target, for the skill weapons to fire from.
BattleShipController* Caster(BattleSceneManager& m) {
    for (BattleShipController* c : m.AllShips())
        if (c->m_troopTypeId == TroopTypeName_TypeId::player && c->alive && c->m_targetShip) return c;
    return nullptr;
}

int Shots(BattleSceneManager& m) {
    int n = 0;
    for (const auto& child : m.gameObject()->children())
        if (child->activeInHierarchy())
            if (BulletBase* b = child->GetComponent<BulletBase>(); b && !b->inDestroy) ++n;
    return n;
}

// The test set-up for our side; nine of the sample's NPC ships, all kinds, against it.
void NineAgainstNine(benchmark::State& state) {
    auto h = Boot("Battle");
    Grid::userData.reset();
    LoadingSceneManager::LoadingScene("Port");
    h->StepUntil([&] { return h->sceneName() == "Port"; }, 1200);
    BattleSceneInitData::InitTestData();
    Pfleet fleet = *Pfleet::ById("2712");
    fleet.ships = {"4001", "4002", "4003", "4004", "4005", "4006", "4001", "4002", "4004"};
    BattleSceneInitData::npcFleet = std::make_shared<Pfleet>(fleet);
    BattleSceneInitData::npcType = std::make_shared<NpcType>(*NpcType::ById(fleet.npctype));
    BattleSceneInitData::npcbattle = std::make_shared<Npcbattle>(*Npcbattle::ByLevel(1));
    LoadingSceneManager::LoadingScene("Battle");
    h->StepUntil([] { return Grid::battleSceneManager && Grid::battleSceneManager->initDataDone; }, 1200);
    CloseOpeningTalk(*h);
    BattleSceneManager* m = Grid::battleSceneManager.get();
    // Into the thick of it: the fleets have met and shells are flying.
    h->StepUntil([&] { return Shots(*m) >= 3; }, 60 * 60);
    // The enemy's casts would stop the clock on their lines: they wait; the gauges still fill.
    if (auto* k = m->GetComponent<SkillController>()) k->enemyMaxValue = 1e9f;
    if (BattleShipController* c = Caster(*m)) c->gameObject()->AddComponent<TornadoOnShip>()->SkillFire(0);
    auto beamInFlight = [&] {
        for (const auto& child : m->gameObject()->children())
            if (auto* b = child->GetComponent<CannonParticleAttack>(); b && !b->inDestroy) return true;
        return false;
    };
    int shots = 0;
    {
        FrameShare share(state);
        for (auto _ : state) {
            if (!beamInFlight())
                if (BattleShipController* c = Caster(*m)) c->gameObject()->AddComponent<CannonParticleOnShip>()->CannonParticleFire();
            h->Step(1);
            shots += Shots(*m);
        }
    }
    state.counters["shots"] = benchmark::Counter(shots, benchmark::Counter::kAvgIterations);
    state.counters["goal_frame%"] = 2;
    h.reset();
    eng::testing::Harness::SetGame(nullptr, "");
}

// Game seconds per real second of the test battle from the end of its talk until a flagship sinks.
void TestBattleUntilAFlagshipSinks(benchmark::State& state) {
    double gameSeconds = 0, realSeconds = 0;
    for (auto _ : state) {
        auto h = Boot("Battle");
        CloseOpeningTalk(*h);
        BattleSceneManager* m = Grid::battleSceneManager.get();
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        while (frames < 60 * 600 && m->myCaptain->alive && m->enemyCaptain->alive) {
            if (frames % 30 == 0) CloseSkillLine(*h);
            h->Step(1);
            ++frames;
        }
        realSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += frames / 60.0;
        h.reset();
        eng::testing::Harness::SetGame(nullptr, "");
    }
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["speed_x"] = realSeconds > 0 ? gameSeconds / realSeconds : 0;
    state.counters["goal_x"] = 100;
}
}  // namespace

BENCHMARK(NineAgainstNine)->Unit(benchmark::kMicrosecond)->Iterations(BenchIterations(600));
BENCHMARK(TestBattleUntilAFlagshipSinks)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));
BENCHMARK_MAIN();
