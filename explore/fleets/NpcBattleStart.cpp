/*
 * Turns a sea encounter into a battle by looking up its rows, filling the static fields of
 * BattleSceneInitData and loading the battle scene. Every lookup that can fail comes before the
 * first write, so a refused start leaves an earlier hand-over intact.
 */
#include "explore/fleets/NpcBattleStart.h"

#include <algorithm>

#include "data/rows/npc/NpcType.h"
#include "data/rows/npc/Npcbattle.h"
#include "data/rows/npc/Npcfleet.h"
#include "data/rows/world/MapConf.h"
#include "shell/core/Grid.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "world/CurrentSection.h"
#include "world/Map.h"

// The loaded map decides the section's level, otherwise the row of the current section's number
// does; with neither it is 0 and minlevel stands. A fleet of minlevel 12 fights at 20 in a section
// of level 20, one of minlevel 30 at 30.
int32_t NpcBattleStart::Level(const Npcfleet& fleet) {
    int32_t section = 0;
    if (Grid::map) {
        section = Grid::map->mapConf.battlelv;
    } else if (auto id = CurrentSection::MapNum()) {
        if (auto conf = MapConf::ById(*id)) section = conf->battlelv;
    }
    return std::max(fleet.minlevel, section);
}

bool NpcBattleStart::Start(NpcTypeName_TypeId kind, std::shared_ptr<Npcfleet> fleet, std::optional<std::string> key,
                           std::optional<bool> isDefense, std::string& error, bool storeLocation) {
    if (!fleet) return error = "no fleet row", false;
    std::optional<NpcType> type = NpcType::ById(fleet->npctype);
    if (!type) return error = "fleet \"" + fleet->id + "\" names no \"npctype\" row \"" + fleet->npctype + "\"", false;
    const int32_t level = Level(*fleet);
    std::optional<Npcbattle> battle = Npcbattle::ByLevel(level);
    if (!battle)
        return error = "fleet \"" + fleet->id + "\" has no \"npcbattle\" row " + std::to_string(level), false;
    if (isDefense) BattleSceneInitData::isDefense = *isDefense;
    if (storeLocation) ExploreSceneInitData::StorePlayerLocation();
    // The fleet is moved away here, so whatever reads it, such as Level and the error texts, has
    // to come earlier.
    BattleSceneInitData::npcFleet = std::move(fleet);
    BattleSceneInitData::enemyShipType = kind;
    BattleSceneInitData::isStoryBattle = false;
    BattleSceneInitData::isReal = true;
    BattleSceneInitData::npcType = std::make_shared<NpcType>(std::move(*type));
    BattleSceneInitData::key = std::move(key);
    BattleSceneInitData::npcbattle = std::make_shared<Npcbattle>(std::move(*battle));
    // Comes last, when the hand-over is complete.
    LoadingSceneManager::LoadingScene("Battle");
    return true;
}
