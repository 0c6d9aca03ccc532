#include "shell/scene/BattleSceneInitData.h"

#include "data/rows/npc/NpcType.h"
#include "data/rows/npc/Npcbattle.h"
#include "data/rows/npc/Npcfleet.h"
#include "engine/scene/Engine.h"

namespace {
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] { BattleSceneInitData::Refresh(); });
    return true;
}();
}  // namespace

void BattleSceneInitData::Refresh() {
    chaseNumber = 0;
    isEnterPort = false;
    enemyShipType = NpcTypeName_TypeId::none;
    npcFleet.reset();
    npcType.reset();
    npcFleetExtra.reset();
    npcTypeExtra.reset();
    npcbattleExtra.reset();
    npcbattle.reset();
    key.reset();
    ourFormation = Formation::tiger;
    enemyFormation = Formation::tiger;
    isStoryBattle = false;
    isReal = false;
    isForeword = false;
    mustWin = false;
    testFlag = false;
    isDefense = false;
    isBribery = false;
    isLose = false;
    forewordNum = 0;
}

void BattleSceneInitData::OnExitBattleScene() {
    isForeword = false;
    isStoryBattle = false;
    isReal = false;
}
