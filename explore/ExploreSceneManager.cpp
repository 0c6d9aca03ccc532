/*
 * Runs the sea scene from loading to teardown. Start settles which map is in Grid::map,
 * InitPreloadFiles names the resources to load, and PreloadOver builds the ship, the camera
 * follow, the panels and the map view in that order. After that Update drives the calendar,
 * fishing, fleets and merchants each frame. The steps share state through Grid, so their order
 * matters: the terrain names depend on the map, and the camera depends on the ship.
 */
#include "explore/ExploreSceneManager.h"

#include <memory>

#include "data/TimePause.h"
#include "data/fleet/FleetHooks.h"
#include "data/player/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "explore/DetailUI.h"
#include "explore/ship/ExplorePlayer.h"
#include "explore/ExploreSceneUI.h"
#include "explore/fishing/FishingManager.h"
#include "explore/fishing/FishingUI.h"
#include "explore/map/MapView.h"
#include "explore/scene/CameraFlow.h"
#include "governance/HeadUI.h"
#include "port/CommonUI.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/PrefabDataManager.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "story/TaskBag.h"
#include "world/Map.h"
#include "world/MapSaveData.h"

REGISTER_COMPONENT(ExploreSceneManager);

void ExploreSceneManager::Register() {
    eng::SceneManager::RegisterScene(kSceneName, [](eng::Scene&) {
        eng::GameObject* cam = eng::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        // Eight world units high: the tiles made around the ship fill the screen above and below it.
        cam->AddComponent<eng::Camera>()->orthographicSize = 4;
        eng::GameObject::Create(kObjectName)->AddComponent<ExploreSceneManager>();
    });
}

void ExploreSceneManager::Start() {
    AudioUtil::PlayGameMusic(gameObject(), kSceneName);
    // A filled `nextSceneName` means the hand-over names the section to load; without one,
    // Grid::GameStartInit does the setting up.
    if (!LoadingSceneInitData::nextSceneName.empty()) {
        auto map = std::make_shared<Map>();
        if (!ExploreSceneInitData::mapNum || !map->InitMap(*ExploreSceneInitData::mapNum)) {
            // No sea without its section: back where the player came from.
            std::string back = LoadingSceneInitData::preSceneName;
            // Returning to "Main" would ask for the same section again, and "Loading" is no place
            // to play in, so both fall back to "Port", as does an empty name.
            if (back.empty() || back == kSceneName || back == "Loading") back = "Port";
            tLog::LogError("ExploreSceneManager: the section " + ExploreSceneInitData::mapNum.value_or("(none)") +
                               " does not load; back to " + back,
                           "");
            // The return skips the base Start, so a scene without a map does not go on to its own
            // preloading.
            LoadingSceneManager::LoadingScene(back);
            return;
        }
        // Set only once InitMap has succeeded, so a failed load leaves the previous map in place.
        // InitPreloadFiles reads `landforms` from it, so it must be set before the list is built.
        Grid::map = map;
    } else {
        Grid::GameStartInit();
    }
    SceneManagerWithLoading::Start();
    // Every arrival at sea begins the day's frame count afresh.
    if (Grid::userData) Grid::userData->timer.frameCounter = 0;
}

// Extends the base list with 12 fixed sea resources and 52 terrain pieces. The 176 wakes, 8 for
// each number from 2101 to 2122, go to `preloadInUpdate` instead and are not in the returned list.
std::vector<std::string> ExploreSceneManager::InitPreloadFiles() {
    std::vector<std::string> files = SceneManagerWithLoading::InitPreloadFiles();
    for (const char* f : {"floating/floating_box_1", "floating/floating_box_2", "floating/floating_enemy",
                          "floating/floating_food", "floating/floating_people", "private", "player",
                          "monster/MonsterOctopus", "monster/MonsterSnake", "floating/FishingPosition1",
                          "floating/FishingPosition2", "floating/FishingPosition3"})
        files.emplace_back(f);
    // The landform is a prefix to the piece number: a landform "a" gives "explore/terrain/a0" to
    // "explore/terrain/a51". Without a map the prefix is empty.
    const std::string landforms = Grid::map ? Grid::map->landforms : "";
    for (int k = 0; k <= 51; ++k) files.push_back("explore/terrain/" + landforms + std::to_string(k));
    // The wakes wait until the scene runs, one a frame behind the chat box.
    for (int s = 2101; s <= 2122; ++s)
        for (int d = 1; d <= 8; ++d) preloadInUpdate.push_back("Wave/" + std::to_string(s) + "/wave_" + std::to_string(d));
    return files;
}

// Leaves `player` and Grid::player set in every case: a missing resource is replaced by a bare
// object, and an object without an ExplorePlayer is given one.
void ExploreSceneManager::InitPlayer() {
    const eng::Vec3 at{ExploreSceneInitData::player_x, ExploreSceneInitData::player_y, 0};
    auto prefab = PrefabDataManager::getPrefab("player");
    eng::GameObject* ship = prefab ? prefab->Instantiate(nullptr) : nullptr;
    if (!ship) {
        tLog::LogError("ExploreSceneManager: no ship resource \"" + playerPath + "\"; the ship is a bare object", "");
        ship = eng::GameObject::Create("player");
    }
    ship->transform()->SetPosition(at);
    ship->transform()->SetRotation(0);
    ExplorePlayer* p = ship->GetComponent<ExplorePlayer>();
    if (!p) p = ship->AddComponent<ExplorePlayer>();
    // With no facing in the hand-over, the component keeps the one it already has.
    if (ExploreSceneInitData::forward) p->forward = *ExploreSceneInitData::forward;
    p->exploreSceneManager = this;
    player = p;
    p->WeatherEffect();
    Grid::player = ship;
}

void ExploreSceneManager::PreloadOver() {
    // Must come before the camera block, which takes Grid::player as the object to follow.
    InitPlayer();
    if (eng::GameObject* cam = eng::GameObject::Find("Main Camera")) {
        auto* flow = cam->GetComponent<CameraFlow>();
        if (!flow) flow = cam->AddComponent<CameraFlow>();
        flow->player = Grid::player;
    }
    // The calls below push their panels through UIManager, so it is set up first.
    UIManager::Init();
    CommonUI::InitMainUI();
    ExploreSceneUI::InitUI();
    DetailUI::InitDetailUI();
    MapView::GetInstance()->CreateParent();
    Grid::exploreSceneManager = this;
    // The story check belongs to leaving a port, so arrivals from any other scene skip it.
    if (LoadingSceneInitData::preSceneName == "Port")
        TaskBag::CheckStory("4", PortSceneInitData::portTypeId.value_or(""), "", nullptr, CountryType::Country_None, true);
    SceneManagerWithLoading::PreloadOver();
}

void ExploreSceneManager::Update() {
    // Stands before the pause check so that the paused mark and the other HUD values stay current
    // while time stands still. Everything after the check, the base Update included, waits until
    // the pause and the preloading are over.
    DetailUI::Refresh();
    if (Grid::timePause || inPreloading) return;
    bool dayEnded = false;
    // The calendar advances first because fishing is told in the same frame whether the day has
    // just ended. Without player data the answer stays false.
    if (Grid::userData) dayEnded = Grid::userData->timer.updateFrameCounter();
    if (FishingUI::HasInstance())
        if (FishingManager* fm = FishingUI::GetInstance()->fishingManager.get()) fm->UpdateFrameCounter(dayEnded);
    FleetHooks::RefreshTeamInfo();
    HeadUI::Refresh();
    auto view = MapView::GetInstance();
    view->UpdateMerchants();
    view->UpdateNPCFleet();
    SceneManagerWithLoading::Update();
}

void ExploreSceneManager::CheckNewArea() {
    Map* map = Grid::map.get();
    if (!map || !map->mapSaveData || map->mapSaveData->isFind) return;
    // Marked before the talk is put together, so another call for the same section returns at the
    // check above and the honour is not granted twice.
    map->mapSaveData->isFind = true;
    JsonDataManager::Table row = JsonDataManager::getDataById("elsetalk", std::string("findnewarea"));
    if (!row || !row->is_object()) {
        tLog::LogError("ExploreSceneManager::CheckNewArea: table \"elsetalk\" has no row \"findnewarea\"", "");
        return;
    }
    const std::string area = LanguageUtil::get(map->mapConf.randomtypename);
    std::vector<std::string> lines;
    if (auto it = row->find("message"); it != row->end() && it->is_array())
        for (const auto& m : *it) {
            // An entry that is not a string is looked up under an empty key, which keeps the line
            // count equal to the row's. The 4 replaced characters are the length of "{%d}"; only
            // the first one in a line is filled in, so "Reached {%d}!" with the area "North" reads
            // "Reached North!".
            std::string line = LanguageUtil::get(m.is_string() ? m.get<std::string>() : std::string());
            if (auto at = line.find("{%d}"); at != std::string::npos) line.replace(at, 4, area);
            lines.push_back(std::move(line));
        }
    // Static because `col` returns a reference, and a local array would be gone by the time the
    // chat reads it. A missing column counts as an empty list.
    static const JsonDataManager::Json kNone = JsonDataManager::Json::array();
    auto col = [&](const char* name) -> const JsonDataManager::Json& {
        auto it = row->find(name);
        return it != row->end() ? *it : kNone;
    };
    NpcChatControl::PlayNpcChat(
        col("icon"), col("part"), col("name"), lines, 400, "", "",
        [] {
            if (Grid::userData) Grid::userData->ChangeExploreHonor(2000);
            TimePause::Reduce();
        },
        false, 0);
}

// The map view and the fishing panel are singletons, not objects of this scene, so they are
// dropped by hand and the next arrival does not meet their old state.
void ExploreSceneManager::OnDestroy() {
    // TeamInfoUI, HeadUI, CommonUI, ExploreSceneUI and DetailUI hold no instance until they are built.
    MapView::DestroyInstance();
    FishingUI::DestroyInstance();
}
