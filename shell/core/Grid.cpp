#include "shell/core/Grid.h"

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/save/SLGameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "shell/core/Global.h"
#include "shell/dialogue/Role.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/PortSceneInitData.h"
#include "world/Map.h"

std::shared_ptr<Role> Grid::role = std::make_shared<Role>();


void Grid::GameStartInit() {
    userData = std::make_shared<UserData>();
    role = std::make_shared<Role>();
    TimePause::Clear();
    PortSceneInitData::InitData();
    ExploreSceneInitData::InitData();
    PortSceneInitData::Refresh();
    ExploreSceneInitData::Refresh(nullptr);
    BattleSceneInitData::Refresh();
    Map::ResetMoveObjects();
    map = std::make_shared<Map>();
    // A start section that cannot be loaded is reported by InitMap; the set-up then goes on
    // without a found section or home port rather than leaving no game at all.
    if (ExploreSceneInitData::mapNum) map->InitMap(*ExploreSceneInitData::mapNum);
    userData->StartGameInitData();
    userData->team.GameStartInit();
    userData->task.InitTask();
    BattleSceneInitData::OnExitBattleScene();
}

void Grid::GameLoadInit() {
    role = std::make_shared<Role>();
    map = std::make_shared<Map>();
    if (ExploreSceneInitData::mapNum) map->InitMap(*ExploreSceneInitData::mapNum);
    if (userData) userData->task.InitNewTask();
}

void Grid::SwitchMusic() {
    eng::AudioSource* source = Global::audioPlayer.get();
    if (offMusic) {
        offMusic = false;
        if (source) {
            source->UnPause();
            if (!source->isPlaying() && source->clip()) source->Play();
        }
    } else {
        if (source) source->Pause();
        offMusic = true;
    }
    SLGameManager::SaveSetSave();
}
