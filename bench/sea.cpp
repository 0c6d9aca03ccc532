// The sea map's frame: the mid-game player (tests/data/MidGameFixture.h) in the start section with
// its fog live, sixty path fleets stepped by the map view, and a ship that reaches a new tile on
// every frame, so each frame also makes the views of the window's leading edge and clears the fog
// ahead. Prints frame%; the goal is 2 % of a frame.
#include <memory>
#include <string>
#include <vector>

#include "app/GameRegistry.h"
#include "bench/BenchCommon.h"
#include "data/TimePause.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "explore/ExploreSceneManager.h"
#include "explore/fleets/SeaObjects.h"
#include "explore/map/MapView.h"
#include "shell/core/Grid.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "tests/data/MidGameFixture.h"
#include "world/Map.h"
#include "world/MapSaveData.h"

namespace {

constexpr int kPathFleets = 60;  // half merchants, half war fleets
constexpr int kOnScreen = 6;     // of each half, the ones with a view

std::unique_ptr<eng::testing::Harness> harness;
std::string problem;
// The section's saved fog as the mid-game player left it, put back before each sweep.
std::shared_ptr<MapSaveData> savedSection;
decltype(MapSaveData::explore) startFog;

// What a day end brings up (a sea event, a warning) is read and closed as a player would, so the
// frames measured are running ones.
bool CloseTalks() {
    for (int tap = 0; tap < 20 && TimePause::GetCount() > 0; ++tap) {
        for (const char* path : {"UI/FloatEvent(Clone)/frame/button_3", "UI/NpcChat(Clone)/background_btn"})
            if (harness->Find(path)) {
                harness->Tap(path);
                break;
            }
        harness->Step(60);
    }
    return TimePause::GetCount() == 0 || (problem = "game time stays paused at sea", false);
}

bool SceneBuilt() {
    ExploreSceneManager* m = Grid::exploreSceneManager.get();
    return m && !m->inPreloading && m->preloadInUpdate.empty() && Grid::player && MapView::HasInstance();
}

// The sea map entered afresh, as after a battle: a new Map and new views, the saved fog as it was.
bool EnterSea() {
    if (savedSection) savedSection->explore = startFog;
    // Stocked as the mid-game player is: long runs would otherwise end in a starving crew.
    Grid::userData->team.totalFood = 800;
    Grid::userData->team.totalWater = 900;
    Grid::exploreSceneManager.reset();
    LoadingSceneInitData::preSceneName = "Battle";
    LoadingSceneManager::LoadingScene("Main");
    // Built, with the wakes loaded in the background (one a frame) out of the way.
    for (int frame = 0; !SceneBuilt(); ++frame) {
        if (frame == 60 * 30) return problem = "the sea map was not built", false;
        // The preload holds a level of its own until the scene is built.
        ExploreSceneManager* m = Grid::exploreSceneManager.get();
        if (m && !m->inPreloading && !CloseTalks()) return false;
        harness->Step(1);
    }
    harness->Step(2);
    return CloseTalks();
}

// The layout's merchant and war fleet, copied to thirty of each over the section.
void FillPathFleets() {
    auto grow = [](std::vector<std::shared_ptr<PathFleetData>>& list, int want) {
        if (list.empty()) return;
        const PathFleetData model = *list.front();
        for (int k = static_cast<int>(list.size()); k < want; ++k) {
            auto f = std::make_shared<PathFleetData>(model);
            f->key = "bench" + std::to_string(k);
            f->x = f->y = 0.7f * static_cast<float>(5 + (k * 13) % 90);
            f->merchantSaveState = std::make_shared<MerchantSaveState>(*model.merchantSaveState);
            f->merchantSaveState->x = f->x;
            f->merchantSaveState->y = f->y;
            list.push_back(std::move(f));
        }
        for (int k = 0; k < want; ++k) list[static_cast<size_t>(k)]->merchantSaveState->inScreen = k < kOnScreen;
    };
    grow(Map::merchants, kPathFleets / 2);
    grow(Map::warFleets, kPathFleets / 2);
}

bool Boot() {
    if (harness) return problem.empty();
    eng::testing::Harness::SetGame(tidemark::RegisterGame, "Port");
    eng::testing::BootOptions o;
    o.assetsDir = std::string(TIDEMARK_SOURCE_DIR) + "/assets";
    o.logLevel = "error";
    harness = std::make_unique<eng::testing::Harness>(o);
    harness->Step(2);
    if (problem = midgame::Build(); !problem.empty()) return false;
    TimePause::Clear();
    savedSection = Grid::map ? Grid::map->mapSaveData : nullptr;
    if (!savedSection) return problem = "the start section has no saved state", false;
    startFog = savedSection->explore;
    if (!EnterSea()) return false;
    // The section's own fleets are loaded now (and kept by later entries to the same section).
    FillPathFleets();
    if (Map::merchants.size() + Map::warFleets.size() != size_t(kPathFleets))
        return problem = "the start section has no merchant or no war fleet to copy", false;
    return true;
}

// The ship on the centre of tile (x, y), the views and the fog around it made as on arrival.
void PutShip(int x, int y) {
    Grid::player->transform()->SetPosition({0.7f * (x - 0.5f), 0.7f * (y - 0.5f), 0});
    auto view = MapView::GetInstance();
    view->CreateView(static_cast<int16_t>(x), static_cast<int16_t>(y), PlayerForward::rest);
    view->RemoveMist(x, y, PlayerForward::rest);
}

// One frame of the sea: the ship one tile further east (the window's new column, the fog's new
// rim), then the scene's frame with the calendar, the HUD and the sixty path fleets.
void SeaFrame(benchmark::State& state) {
    // Each run (and repetition) starts on a fresh sea.
    if (!Boot() || !EnterSea()) return state.SkipWithError(problem.c_str());
    // Bands of rows 15 tiles apart, each sailed west to east; when all are sailed, the sea again.
    constexpr int kFirstX = 6, kLastX = 94, kFirstY = 8, kBand = 15;
    int x = kFirstX, y = kFirstY, talks = 0;
    PutShip(x, y);
    for (auto _ : state) {
        if (x == kLastX) {
            state.PauseTiming();
            x = kFirstX;
            y += kBand;
            if (y > 100 - 7) {
                y = kFirstY;
                if (!EnterSea()) {
                    state.ResumeTiming();
                    return state.SkipWithError(problem.c_str());
                }
            }
            PutShip(x, y);
            state.ResumeTiming();
        }
        ++x;
        Grid::player->transform()->SetPosition({0.7f * (x - 0.5f), 0.7f * (y - 0.5f), 0});
        auto view = MapView::GetInstance();
        view->CreateView(static_cast<int16_t>(x), static_cast<int16_t>(y), PlayerForward::right);
        view->RemoveMist(x, y, PlayerForward::right);
        harness->Step(1);
        if (TimePause::GetCount() > 0) {
            state.PauseTiming();
            ++talks;
            const bool closed = CloseTalks();
            state.ResumeTiming();
            if (!closed) return state.SkipWithError(problem.c_str());
        }
    }
    // What was stepped, and how many had a view at the end (the ones put on screen).
    state.counters["path_fleets"] = static_cast<double>(Map::merchants.size() + Map::warFleets.size());
    auto view = MapView::GetInstance();
    int views = 0;
    for (auto& v : view->merchantViews) views += static_cast<bool>(v);
    for (auto& v : view->warshipViews) views += static_cast<bool>(v);
    state.counters["fleet_views"] = views;
    state.counters["talks"] = talks;
    state.counters["goal_frame%"] = 2;
}
BENCHMARK(SeaFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FrameReporter reporter;
    {
        eng::LogCapture quiet;  // the stand-ins' "not built yet" lines would be timed too
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    harness.reset();
    eng::testing::Harness::SetGame(nullptr, "");
    Map::ResetMoveObjects();
    Grid::userData.reset();
    benchmark::Shutdown();
    return 0;
}
