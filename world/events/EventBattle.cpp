/*
 * Fills the static fields that describe the next battle and then asks for the scene change.
 */
#include "world/events/EventBattle.h"

#include <utility>

#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/SceneChange.h"

void EventBattle::Load(NpcTypeName_TypeId kind, std::shared_ptr<Npcfleet> fleet, NpcType type, Npcbattle battle) {
    BattleSceneInitData::enemyShipType = kind;
    BattleSceneInitData::isStoryBattle = false;
    BattleSceneInitData::isReal = true;
    ExploreSceneInitData::StorePlayerLocation();
    BattleSceneInitData::npcFleet = std::move(fleet);
    // The fields are static and keep their values between battles, so a key left by an earlier
    // hand-over is cleared here.
    BattleSceneInitData::key.reset();
    BattleSceneInitData::npcType = std::make_shared<NpcType>(std::move(type));
    BattleSceneInitData::npcbattle = std::make_shared<Npcbattle>(std::move(battle));
    SceneChange::To("Battle");
}
