/*
 * Builds and rebuilds the process-wide game state that other code reaches through static members.
 * GameStartInit makes a new player state, role and map, while GameLoadInit replaces the role and
 * map around whatever userData already holds. The two player settings are flags here:
 * LoginSceneStart reads them from SLGameManager, and SwitchMusic and ChangeBattleSpeed change a
 * flag first and then ask for a save.
 */
#include "shell/core/Grid.h"

#include "cards/TryTrainbag.h"
#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/save/SLGameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "shell/LoginSceneManager.h"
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
    // Made only after ExploreSceneInitData has been initialised and refreshed, because the map
    // number is read from there on the next step.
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
    // userData is not created here, so without one the tasks are skipped while role and map are
    // still replaced.
    if (userData) userData->task.InitNewTask();
}

void Grid::SwitchMusic() {
    eng::AudioSource* source = Global::audioPlayer.get();
    if (offMusic) {
        offMusic = false;
        if (source) {
            source->UnPause();
            // UnPause only resumes a paused source; one that was never started needs Play, and
            // that needs a clip.
            if (!source->isPlaying() && source->clip()) source->Play();
        }
    } else {
        if (source) source->Pause();
        offMusic = true;
    }
    SLGameManager::SaveSetSave();
}

void Grid::TryTrainLoadInit() {
    if (!tryTrainbag) tryTrainbag = std::make_shared<TryTrainbag>();
    tryTrainbag->startTryTrain();
}

void Grid::LoginSceneStart() {
    // The record stores the opposite sense: musicOn true gives offMusic false.
    if (std::optional<SetSave> set = SLGameManager::LoadSetSave()) offMusic = !set->musicOn;
    if (std::optional<BattleSave> battle = SLGameManager::LoadBattleSave()) battlespeedup = battle->speedup;
}

void Grid::ChangeBattleSpeed(bool speedup) {
    battlespeedup = speedup;
    SLGameManager::SaveBattleSave();
}

void Grid::WeChatAutoLogin() {
    std::optional<RefreshTokenSave> saved = SLGameManager::LoadRefreshTokenSave();
    LoginSceneManager* manager = loginSceneManager.get();
    // The token is an optional inside an optional record, so both levels are tested before the
    // empty check.
    if (!saved || !saved->refresh_token || saved->refresh_token->empty() || !manager) return;
    manager->RefreshTokenAutoLogin(*saved->refresh_token);
}
