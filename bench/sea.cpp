// The sea map's frame: the mid-game player (tests/data/MidGameFixture.h) in the start section with
// its fog live, sixty NPC fleets (thirty merchants and ten war fleets on their routes, ten pirates,
// five royal and five treasure fleets), about a dozen of them on screen with views and two
// pirates chasing, and a ship that reaches a new tile on every frame, so each frame also makes the
// views of the window's leading edge and clears the fog ahead. Prints frame%; the goal is 2 % of a
// frame. A second run has the player's fleet sail a fixed route of taps on its own: its tile
// changes, its coast tests and the contact overlaps of each frame.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/GameRegistry.h"
#include "bench/BenchCommon.h"
#include "data/TimePause.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "explore/ExploreSceneManager.h"
#include "explore/fleets/Merchant.h"
#include "explore/fleets/Pirates.h"
#include "explore/fleets/Warship.h"
#include "explore/map/MapView.h"
#include "explore/ship/ExplorePlayer.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "tests/data/MidGameFixture.h"
#include "world/Map.h"
#include "world/MapSaveData.h"

namespace {

// With the section's own two pirates and royal fleet, sixty in all.
constexpr int kMerchants = 30, kWarFleets = 10, kPirates = 8, kRoyals = 4, kTreasures = 5;
// Path fleets kept on screen beside the ship (merchants first), so their views live and follow.
constexpr int kEscortMerchants = 8, kEscortWarFleets = 2;
constexpr int kChasers = 2;  // pirates kept in chase three tiles behind the ship

std::unique_ptr<eng::testing::Harness> harness;
std::string problem;
// The section's saved fog as the mid-game player left it, put back before each sweep.
std::shared_ptr<MapSaveData> savedSection;
decltype(MapSaveData::explore) startFog;

// What a day end brings up (a sea event, a warning) is read and closed as a player would, so the
// frames measured are running ones.
bool CloseTalks() {
    for (int tap = 0; tap < 20 && TimePause::GetCount() > 0; ++tap) {
        // A port the fleet passes is declined, as a player sailing on would.
        for (const char* path : {"UI/FloatEvent(Clone)/frame/button_3", "UI/NpcChat(Clone)/background_btn",
                                 "UI/JudgeUI(Clone)/frame/judge_button_no"})
            if (harness->Find(path)) {
                harness->Tap(path);
                break;
            }
        harness->Step(60);
    }
    return TimePause::GetCount() == 0 || (problem = "game time stays paused at sea", false);
}

// A frame that stopped the sea: its talks counted and closed off the clock. False when they stay open.
bool AnswerTalksUntimed(benchmark::State& state, int& talks) {
    if (TimePause::GetCount() == 0) return true;
    state.PauseTiming();
    ++talks;
    const bool closed = CloseTalks();
    state.ResumeTiming();
    return closed;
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

// The first two of the bench's pirates, as the map view made them for this sea.
std::vector<std::shared_ptr<MapPirate>> chaserEntries;
std::vector<Pirates*> chasers;

// The layout's merchant and war fleet copied over the section to thirty and ten; pirates, royal
// and treasure fleets added between the rows the ship sails (so none sees it), two pirates of them
// kept chasing it.
void FillFleets() {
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
    };
    grow(Map::merchants, kMerchants);
    grow(Map::warFleets, kWarFleets);
    // Tile rows 15 and 16 past each band of the ship's: 7 tiles (343 scaled units) off its course.
    auto spot = [](int k, int16_t& row, int16_t& col) {
        row = static_cast<int16_t>(6 + (k * 17) % 88);
        col = static_cast<int16_t>(15 + 15 * (k % 6) + (k / 6) % 2);
    };
    for (int k = 0; k < kPirates; ++k) {
        auto p = std::make_shared<MapPirate>();
        p->id = "2715";
        spot(k, p->row, p->col);
        p->x = static_cast<int16_t>(70 * p->row - 35);
        p->y = static_cast<int16_t>(70 * p->col - 35);
        Map::pirates["bench" + std::to_string(k)] = p;
        if (k < kChasers) chaserEntries.push_back(p);
    }
    for (int k = 0; k < kRoyals; ++k) {
        auto r = std::make_shared<MapRoyals>();
        r->id = "3201";
        spot(kPirates + k, r->row, r->col);
        r->x = 0.7f * r->row - 0.35f;
        r->y = 0.7f * r->col - 0.35f;
        r->originPos = {r->x, r->y, 0};
        Map::royals["bench" + std::to_string(k)] = r;
    }
    for (int k = 0; k < kTreasures; ++k) {
        auto t = std::make_shared<MapTreasures>();
        t->id = "3301";
        spot(kPirates + kRoyals + k, t->row, t->col);
        t->x = static_cast<int16_t>(70 * t->row - 35);
        t->y = static_cast<int16_t>(70 * t->col - 35);
        Map::treasures["bench" + std::to_string(k)] = t;
    }
}

size_t FleetCount() {
    size_t n = Map::merchants.size() + Map::warFleets.size();
    for (auto& [key, p] : Map::pirates) n += p && !p->battle;
    for (auto& [key, r] : Map::royals) n += r && !r->battle;
    for (auto& [key, t] : Map::treasures) n += t && !t->disappear;
    return n;
}

void FindChasers() {
    chasers.clear();
    eng::GameObject* group = MapView::GetInstance()->pirates.get();
    if (!group) return;
    for (const auto& child : group->children())
        if (auto* p = child->GetComponent<Pirates>())
            if (std::find(chaserEntries.begin(), chaserEntries.end(), p->priateData) != chaserEntries.end())
                chasers.push_back(p);
}

// The escorts and the chasers put beside the ship again, as a player's sea keeps a few fleets
// in sight: a handful of assignments, timed with the frame.
void KeepCompany(eng::Vec3 ship) {
    for (int k = 0; k < kEscortMerchants + kEscortWarFleets; ++k) {
        auto& list = k < kEscortMerchants ? Map::merchants : Map::warFleets;
        const size_t i = static_cast<size_t>(k < kEscortMerchants ? k : k - kEscortMerchants);
        if (i >= list.size()) continue;
        MerchantSaveState& s = *list[i]->merchantSaveState;
        s.x = ship.x - 1.5f + 0.6f * static_cast<float>(k % 5);
        s.y = ship.y + (k < 5 ? 1.6f : -2.4f);
    }
    for (size_t k = 0; k < chasers.size(); ++k) {
        Pirates* p = chasers[k];
        const eng::Vec3 at{ship.x - 2.1f, ship.y + (k == 0 ? 0.7f : -0.7f), 0};
        p->transform()->SetPosition(at);
        p->m_originalPos = at;
        p->m_state = MoveState::chase;
    }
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
    FillFleets();
    if (Map::merchants.size() != size_t(kMerchants) || Map::warFleets.size() != size_t(kWarFleets))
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
// rim), then the scene's frame with the calendar, the HUD and the sixty fleets.
void SeaFrame(benchmark::State& state) {
    // Each run (and repetition) starts on a fresh sea.
    if (!Boot() || !EnterSea()) return state.SkipWithError(problem.c_str());
    FindChasers();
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
                FindChasers();
            }
            PutShip(x, y);
            state.ResumeTiming();
        }
        ++x;
        const eng::Vec3 ship{0.7f * (x - 0.5f), 0.7f * (y - 0.5f), 0};
        Grid::player->transform()->SetPosition(ship);
        KeepCompany(ship);
        auto view = MapView::GetInstance();
        view->CreateView(static_cast<int16_t>(x), static_cast<int16_t>(y), PlayerForward::right);
        view->RemoveMist(x, y, PlayerForward::right);
        harness->Step(1);
        if (!AnswerTalksUntimed(state, talks)) return state.SkipWithError(problem.c_str());
    }
    // What was stepped, and how many had a view at the end (the ones put on screen).
    state.counters["fleets"] = static_cast<double>(FleetCount());
    int chasing = 0;
    for (Pirates* p : chasers) chasing += p->m_state == MoveState::chase;
    state.counters["chasing"] = chasing;
    auto view = MapView::GetInstance();
    int views = 0;
    for (auto& v : view->merchantViews) views += static_cast<bool>(v);
    for (auto& v : view->warshipViews) views += static_cast<bool>(v);
    state.counters["fleet_views"] = views;
    state.counters["talks"] = talks;
    state.counters["goal_frame%"] = 2;
}
BENCHMARK(SeaFrame)->Unit(benchmark::kMicrosecond)->Iterations(BenchIterations(3000));

// The fleet on its own: a tap every 90 frames, round a fixed compass of bearings, so it sails,
// turns, meets coasts (sliding or anchoring) and crosses tiles as a player's fleet does; every
// frame runs its tile tracking, its coast test and the floating and monster overlaps.
void ShipRoute(benchmark::State& state) {
    if (!Boot() || !EnterSea()) return state.SkipWithError(problem.c_str());
    static constexpr float kBearings[] = {90, 45, 0, 315, 270, 225, 180, 135, 90, 180};
    constexpr int kTapEvery = 90;
    ExplorePlayer* ship = Grid::player ? Grid::player->GetComponent<ExplorePlayer>() : nullptr;
    if (!ship) return state.SkipWithError("no fleet at sea");
    const eng::Vec3 start = Grid::player->transform()->position();
    // A long voyage: the stores are not eaten, so no hunger warning stops the sea every frame.
    const bool noConsume = Global::NoConsumeOnSea;
    Global::NoConsumeOnSea = true;
    int frame = 0, tap = 0, talks = 0, tiles = 0, anchored = 0;
    int lastX = ship->coordinateXold, lastY = ship->coordinateYold;
    eng::Vec2 pressed{};
    for (auto _ : state) {
        if (frame % kTapEvery == 0) {
            // One world unit off along the route's next bearing, as a finger would tap it (two can
            // fall on the sea HUD's menu).
            const float a = kBearings[tap++ % std::size(kBearings)] * 3.14159265f / 180.0f;
            const eng::Vec3 at = Grid::player->transform()->position();
            if (eng::Camera* cam = eng::Camera::main()) {
                const eng::Vec3 s = cam->WorldToScreenPoint({at.x + std::sin(a), at.y + std::cos(a), 0});
                pressed = {s.x, s.y};
                eng::Input::QueuePointer({eng::PointerEvent::Kind::Down, pressed});
            }
        } else if (frame % kTapEvery == 1) {
            eng::Input::QueuePointer({eng::PointerEvent::Kind::Up, pressed});
        }
        harness->Step(1);
        ++frame;
        if (ship->coordinateXold != lastX || ship->coordinateYold != lastY) ++tiles;
        lastX = ship->coordinateXold;
        lastY = ship->coordinateYold;
        anchored += ship->curMoveSpeed.x == 0 && ship->curMoveSpeed.y == 0;
        if (!AnswerTalksUntimed(state, talks)) return state.SkipWithError(problem.c_str());
    }
    Grid::player->transform()->SetPosition(start);
    Global::NoConsumeOnSea = noConsume;
    state.counters["tiles"] = tiles;
    state.counters["anchored_frames"] = anchored;
    state.counters["talks"] = talks;
    state.counters["goal_frame%"] = 2;
}
BENCHMARK(ShipRoute)->Unit(benchmark::kMicrosecond)->Iterations(BenchIterations(3000));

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
