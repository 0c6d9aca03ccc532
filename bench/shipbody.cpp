// The ship interior's main view rebuilt from scratch, as every return from a room does, over a
// nine-room ship of the mid-game fleet (tests/data/MidGameFixture.h) with nine dressed figures:
// ten panels, the drawing's rooms, the figures' templates copied and dressed, the header and its
// fleet strip, and the frame after it that removes the old view. Printed as a share of one 16.7 ms
// frame.
#include "bench/BenchCommon.h"
#include "bench/MidGameBench.h"
#include "data/fleet/Room.h"
#include "data/fleet/Sailor.h"
#include "data/fleet/Ship.h"
#include "data/player/UserData.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Camera.h"
#include "fleet/ShipBodyManager.h"
#include "fleet/drawing/ShipBodyUI.h"
#include "fleet/scene/ShipBodySceneUI.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/core/Grid.h"
#include "shell/ui/UIManager.h"

namespace {

const std::string& problem = MidGameBench::problem;

// The scene's objects as "ShipBody" makes them, the cameras set as its build sets them; the
// manager stays switched off, so no preload runs behind the measured rebuilds.
std::string SetUpScene() {
    for (const char* name : {"Main Camera", "Camera"}) {
        eng::GameObject* go = eng::GameObject::Create(name);
        if (std::string(name) == "Main Camera") go->tag = "MainCamera";
        auto* cam = go->AddComponent<eng::Camera>();
        go->transform()->SetPosition({320, 568, -10});
        cam->orthographicSize = 568;
    }
    eng::GameObject* go = eng::GameObject::Create(ShipBodyManager::kObjectName);
    go->AddComponent<ShipBodyAtlasManager>();
    go->SetActive(false);
    ShipBodyManager* m = go->AddComponent<ShipBodyManager>();
    Grid::shipBodyManager = m;
    // The fleet's ships have eight hands at most; the bag's largest model has cabins for ten, so it
    // is crewed and takes the flagship's place for the measure (the fleet stays nine ships).
    auto cabins = [](const Ship& ship) {
        int n = 0;
        for (const auto& room : ship.rooms)
            if (room && static_cast<int>(room->roomTypeId) >= 2601 && static_cast<int>(room->roomTypeId) <= 2608) ++n;
        return n;
    };
    UserData& user = *Grid::userData;
    ShipPtr best;
    for (auto* list : {&user.team.ships, &user.shipBag})
        for (const auto& ship : *list)
            if (ship && (!best || cabins(*ship) > cabins(*best))) best = ship;
    if (!best || best->rooms.size() < 9 || cabins(*best) < 9) return "the mid-game state has no ship with nine cabins";
    for (const auto& room : best->rooms) {
        if (!room || room->roomTypeId == RoomTypeId::warehouse || static_cast<int>(room->roomTypeId) > 2608) continue;
        if (!room->sailorId.empty() && user.GetSailorByUUID(room->sailorId)) continue;
        SailorPtr s = Sailor::Create("1170");
        if (!s) return "no sailor of kind 1170";
        s->roomType = room->roomTypeId;
        room->sailorId = s->UUID;
        user.sailorBag.push_back(s);
    }
    user.team.ships[0] = best;
    m->index = 0;
    m->ship = best;
    return "";
}

int FiguresOnView() {
    int n = 0;
    for (auto& [name, go] : ShipBodyUI::GetInstance()->ShipBodyUIDecendantsBag)
        if (go && go->GetComponent<eng::SkeletonRenderer>()) ++n;
    return n;
}

void MainViewRebuild(benchmark::State& state) {
    if (!MidGameBench::Ready()) return state.SkipWithError(problem.c_str());
    const std::string why = SetUpScene();
    if (!why.empty()) return state.SkipWithError(why.c_str());
    ShipBodySceneUI& scene = *ShipBodySceneUI::GetInstance();
    scene.InitShipBodySceneUI();
    MidGameBench::harness->Step(1);
    if (UIManager::Count() != 10) return state.SkipWithError("the main view is not ten panels");
    if (FiguresOnView() < 9) return state.SkipWithError("fewer than nine figures were dressed");
    {
        FrameShare share(state);
        // With the frame that follows: the replaced panels go at its end.
        for (auto _ : state) {
            scene.InitShipBodySceneUI();
            MidGameBench::harness->Step(1);
        }
    }
    UIManager::Clear();
    Grid::shipBodyManager = nullptr;
}
BENCHMARK(MainViewRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return MidGameBench::Main(argc, argv, "shipbody", problem); }
