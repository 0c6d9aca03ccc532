#pragma once
// The battle hand-over the war and arrest fights share: a real battle (never a story one) against
// an event's fleet that no section records, with the ship's sea position kept.
#include <memory>

#include "data/rows/npc/NpcType.h"
#include "data/rows/npc/Npcbattle.h"
#include "data/rows/npc/Npcfleet.h"
#include "shell/scene/BattleSceneInitData.h"

namespace EventBattle {
void Load(NpcTypeName_TypeId kind, std::shared_ptr<Npcfleet> fleet, NpcType type, Npcbattle battle);
}
