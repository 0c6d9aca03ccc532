/*
 * Runs the ship interior: builds its scene, names the figure files to load, sets up the view and
 * tracks which ship of the fleet is on show. Start turns back when there is no ship and otherwise
 * hands over to the base class's loading. InitPreloadFiles supplies the file list, and PreloadOver
 * selects the first ship and publishes this object through Grid. After that ChangeIndex and
 * GetShipByIndex move index within the fleet, and ShowShip brings ship and the view state into
 * line with it.
 */
#include "fleet/ShipBodyManager.h"

#include "data/TimePause.h"
#include "data/fleet/Room.h"
#include "data/fleet/Sailor.h"
#include "data/fleet/Ship.h"
#include "data/fleet/Team.h"
#include "data/player/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneManager.h"
#include "fleet/figures/ShipBodyAvatar.h"
#include "fleet/rooms/RoomPanels.h"
#include "fleet/scene/ShipBodySceneUI.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/PortSceneInitData.h"
#include "story/TaskBag.h"

REGISTER_COMPONENT(ShipBodyManager);

void ShipBodyManager::Register() {
    // Only the builder is registered here; the objects are made when it runs. PreloadOver finds
    // both cameras by these names, so the two places must agree.
    eng::SceneManager::RegisterScene(kSceneName, [](eng::Scene&) {
        eng::GameObject* main = eng::GameObject::Create("Main Camera");
        main->tag = "MainCamera";
        main->AddComponent<eng::Camera>();
        eng::GameObject* cam = eng::GameObject::Create("Camera");
        cam->AddComponent<eng::Camera>();
        eng::GameObject* go = eng::GameObject::Create(kObjectName);
        go->AddComponent<ShipBodyAtlasManager>();
        go->AddComponent<ShipBodyManager>();
    });
}

void ShipBodyManager::Start() {
    // A broken save with no ship has no interior to show: straight back.
    if (!Grid::userData || Grid::userData->team.ships.empty()) {
        tLog::LogError("ShipBodyManager: the fleet has no ship; back to " + LoadingSceneInitData::preSceneName, "");
        const std::string to = LoadingSceneInitData::preSceneName;  // the change rewrites it
        LoadingSceneManager::LoadingScene(to);
        return;
    }
    SceneManagerWithLoading::Start();
    Grid::userData->team.UpdateData(true);
}

std::vector<std::string> ShipBodyManager::InitPreloadFiles() {
    std::vector<std::string> files;
    if (Grid::userData) {
        for (const auto& sailor : Grid::userData->sailorBag) {
            // Only sailors placed in a ship's room need a figure; a negative ship index means
            // none.
            if (!sailor || sailor->GetShipIndex() < 0) continue;
            std::shared_ptr<Room> room = sailor->GetRoom();
            if (!room) continue;
            // The files depend on the sailor's animation, the kind of room and its equipment, so
            // all three are passed.
            ShipBodyAvatar::Resource r =
                ShipBodyAvatar::GetAvatarResource(sailor->sailorConf.anime, room->roomTypeId, room->equip.get());
            files.push_back(r.anim);
            files.push_back(r.skeletonData);
        }
    }
    // These animations are listed whoever is aboard, in their warehouse form without equipment.
    // Nothing filters repeats, so a file may appear twice in the list.
    for (const std::string& anim : ShipBodyAvatar::sailorAnimList) {
        ShipBodyAvatar::Resource r = ShipBodyAvatar::GetAvatarResource(anim, RoomTypeId::warehouse, nullptr);
        files.push_back(r.anim);
        files.push_back(r.skeletonData);
    }
    return files;
}

void ShipBodyManager::PreloadOver() {
    TimePause::Clear();
    // One world unit is one screen pixel, the origin at the lower left: drag bounds and slides count on it.
    const eng::Vec2 screen = eng::Renderer::screenSize();
    // Whole-number halves keep the camera on whole pixels: a height of 721 gives 360.
    const int halfW = static_cast<int>(screen.x) / 2;
    const int halfH = static_cast<int>(screen.y) / 2;
    for (const char* name : {"Main Camera", "Camera"}) {
        eng::GameObject* go = eng::GameObject::Find(name);
        if (!go) continue;
        go->transform()->SetPosition({static_cast<float>(halfW), static_cast<float>(halfH), -10});
        // The orthographic size is half the visible height, so 360 shows 720 units on a screen 720
        // pixels high.
        if (auto* cam = go->GetComponent<eng::Camera>()) cam->orthographicSize = static_cast<float>(halfH);
    }
    shipPos = {};
    wavePos = {};
    currentScale = Global::defaultShipScale;
    AudioUtil::PlayGameMusic(gameObject(), kSceneName);
    index = 0;
    ship = Grid::userData && !Grid::userData->team.ships.empty() ? Grid::userData->team.ships.front() : nullptr;
    // Published after index and ship are set, so whoever reads them through Grid finds a matching
    // pair.
    Grid::shipBodyManager = this;
    RoomPanels::InstallHooks();
    ShipBodySceneUI::GetInstance()->InitShipBodySceneUI();
    // The story check belongs to arrivals from the port; other scenes leading here skip it.
    if (LoadingSceneInitData::preSceneName == "Port")
        TaskBag::CheckStory("5", PortSceneInitData::portTypeId.value_or(""), "", nullptr, CountryType::Country_None, true);
    SceneManagerWithLoading::PreloadOver();
}

void ShipBodyManager::ChangeIndex(int num) {
    if (!Grid::userData) return;
    const int last = static_cast<int>(Grid::userData->team.ships.size()) - 1;
    // Steps of one only, without wrapping: with three ships, +1 at index 2 does nothing. An empty
    // fleet makes last -1, and neither test passes.
    if (!((num == 1 && index < last) || (num == -1 && index > 0))) return;
    index += num;
    ShowShip();
}

void ShipBodyManager::GetShipByIndex(int i) {
    const size_t count = Grid::userData ? Grid::userData->team.ships.size() : 0;
    // A bad number leaves the ship on view and its position untouched. The sign is tested before
    // the cast, which would turn a negative number into a huge one.
    if (i < 0 || static_cast<size_t>(i) >= count) {
        tLog::LogError("ShipBodyManager: no ship " + std::to_string(i) + " in a fleet of " + std::to_string(count), "");
        return;
    }
    index = i;
    ShowShip();
}

// Callers must have checked the player and the range of index, as nothing is checked here.
// Position, wave and scale go back to the values PreloadOver gives them, so no drag or zoom
// carries over to the next ship.
void ShipBodyManager::ShowShip() {
    ship = Grid::userData->team.ships[static_cast<size_t>(index)];
    shipPos = {};
    wavePos = {};
    currentScale = Global::defaultShipScale;
}
