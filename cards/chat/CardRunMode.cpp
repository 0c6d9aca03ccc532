/*
 * Turns the active scene and the last battle's type into a mode, and the mode into the run and
 * counters it works on. Callers pick a mode with ByBattle, ForChat or ForRunOver and pass it to
 * Run, DropRun or Progress, which look for the owner in Grid. A mode of None or a missing owner
 * yields null pointers or does nothing.
 */
#include "cards/chat/CardRunMode.h"

#include <cstdlib>

#include "cards/RogueLikeCardBag.h"
#include "cards/RogueLikeCardSceneManager.h"
#include "cards/TryTrainbag.h"
#include "data/player/UserData.h"
#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/RogueLikeCardSceneInitData.h"

namespace cardrunmode {

std::string ActiveScene() {
    eng::Scene* scene = eng::SceneManager::GetActiveScene();
    // Without an active scene the empty name matches no scene below, and the battle type decides.
    return scene ? scene->name : std::string();
}

CardRunMode ByBattle() {
    switch (RogueLikeCardSceneInitData::cardBattleType) {
    case RogueLikeCardBattleType::Street: return CardRunMode::Street;
    case RogueLikeCardBattleType::RoadTrial: return CardRunMode::Trial;
    default: return CardRunMode::None;
    }
}

CardRunMode ForChat() {
    const std::string scene = ActiveScene();
    if (scene == "Port") return CardRunMode::Street;
    if (scene == "TryTrainScene") return CardRunMode::Trial;
    return ByBattle();
}

// Differs from ForChat in its last resort: in another scene, with a battle type that is neither
// Street nor RoadTrial, the chat gets None and this gives Street.
CardRunMode ForRunOver() {
    const std::string scene = ActiveScene();
    if (scene == "Port") return CardRunMode::Street;
    if (scene == "TryTrainScene" || RogueLikeCardSceneInitData::cardBattleType == RogueLikeCardBattleType::RoadTrial)
        return CardRunMode::Trial;
    return CardRunMode::Street;
}

// The result shares ownership, so a holder keeps the run alive even after DropRun has cleared the
// owner's pointer.
std::shared_ptr<RogueLikeCardBag> Run(CardRunMode mode) {
    if (mode == CardRunMode::Street) return Grid::userData ? Grid::userData->rogueLikeCardBag : nullptr;
    if (mode == CardRunMode::Trial) return Grid::tryTrainbag ? Grid::tryTrainbag->rogueLikeCardBag : nullptr;
    return nullptr;
}

void DropRun(CardRunMode mode) {
    if (mode == CardRunMode::Street && Grid::userData) Grid::userData->rogueLikeCardBag.reset();
    if (mode == CardRunMode::Trial && Grid::tryTrainbag) Grid::tryTrainbag->rogueLikeCardBag.reset();
}

CardRunProgress Progress(CardRunMode mode) {
    CardRunProgress p;
    if (mode == CardRunMode::Street && Grid::userData) {
        UserData& u = *Grid::userData;
        // These point into the owner itself, so writing through them changes its counters, and
        // they are valid only as long as it lives.
        p = {&u.trainNum, &u.topTrainNum, &u.tryTrainNum, &u.lockCardIdList, &u.lockSecretWeaponIdList};
    } else if (mode == CardRunMode::Trial && Grid::tryTrainbag) {
        TryTrainbag& t = *Grid::tryTrainbag;
        p = {&t.trainNum, &t.topTrainNum, &t.tryTrainNum, &t.lockCardIdList, &t.lockSecretWeaponIdList};
    }
    return p;
}

const Roguelikecardbattleconf* LastBattleRow() {
    if (RogueLikeCardSceneManager* m = Grid::rogueLikeCardSceneManager.get()) return &m->roguelikecardbattleconf;
    return Grid::lastRoguelikecardbattleconf.get();
}

CardIconManager* CardAtlas() {
    if (eng::Camera* cam = eng::Camera::main())
        if (auto* atlas = cam->gameObject()->GetComponent<CardIconManager>()) return atlas;
    if (RogueLikeCardSceneManager* m = Grid::rogueLikeCardSceneManager.get())
        if (auto* atlas = m->gameObject()->GetComponent<CardIconManager>()) return atlas;
    return nullptr;
}

float ParseRecoverLife(const std::string& cell) {
    if (cell.empty()) return 0.0f;
    char* end = nullptr;
    const float v = std::strtof(cell.c_str(), &end);
    // The whole cell must be a number: "0.3" gives 0.3, while "0.3x" stops at the x and gives 0.
    if (end == cell.c_str() || *end != '\0') {
        tLog::LogError("recoverlife \"" + cell + "\" is no number; no heal", "");
        return 0.0f;
    }
    return v;
}

}  // namespace cardrunmode
