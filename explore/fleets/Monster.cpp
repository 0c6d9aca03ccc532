/*
 * Starts the battle against a sea monster, keyed by its tile.
 */
#include "explore/fleets/Monster.h"

#include <memory>

#include "explore/fleets/NpcBattleStart.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(Monster);

void Monster::Fight() {
    std::string error;
    const std::string key = std::to_string(mapMonster.row) + "_" + std::to_string(mapMonster.col);
    // The battle gets its own copy of the row; without a row, Start receives null and reports the
    // error.
    std::shared_ptr<Npcfleet> fleet = mfleet ? std::make_shared<MonsterConf>(*mfleet) : nullptr;
    if (NpcBattleStart::Start(NpcTypeName_TypeId::monster, std::move(fleet), key, std::nullopt, error)) return;
    // Logged once per monster, however often Fight fails.
    if (!battleErrorShown_) tLog::LogError("Monster " + key + ": " + error + "; no battle", "");
    battleErrorShown_ = true;
}
