/*
 * Resets and fills the process-wide record from which a battle is set up. Refresh restores the
 * whole record and is hooked to the engine's reset, while OnExitBattleScene clears only three mode
 * flags and leaves fleets, formations and results readable. InitTestData starts a new game, builds
 * a player fleet and then writes a ready-made battle into the record.
 */
#include "shell/scene/BattleSceneInitData.h"

#include <algorithm>
#include <vector>

#include "data/fleet/Ship.h"
#include "data/player/UserData.h"
#include "data/rows/npc/NpcType.h"
#include "data/rows/npc/Npcbattle.h"
#include "data/rows/npc/Npcfleet.h"
#include "data/rows/npc/Pfleet.h"
#include "engine/scene/Engine.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "world/Map.h"

namespace {
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] { BattleSceneInitData::Refresh(); });
    return true;
}();
}  // namespace

// The values repeat the initialisers in the header. A field added there needs a line here too, or
// its value carries over from one battle or test to the next.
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

void BattleSceneInitData::InitTestData() {
    Grid::GameStartInit();
    if (!Grid::userData) return;
    UserData& ud = *Grid::userData;
    for (int32_t id = 1; id <= 24; ++id) ud.characterSkill.LearnCharacterSkill(id);
    // Set before the ships come: the test mode's fleet takes all nine, and their test skills ask it.
    testFlag = true;

    struct TestShip {
        const char* id;
        std::vector<const char*> equips;
        const char* skill;
    };
    // The id "2109" stands twice on purpose of the count: each entry adds its own ship, which
    // makes nine. A null skill means that no test skill is set.
    const std::vector<TestShip> ships = {
        {"2120", {"1017", "1012"}, "3807"}, {"2121", {"1017", "1012"}, "3815"},
        {"2122", {"1009", "1017", "1012"}, "3809"}, {"2111", {"1017", "1013"}, "3802"},
        {"2106", {"1017", "1020"}, "3804"}, {"2107", {"1017", "1020"}, nullptr},
        {"2108", {"1017", "1020"}, nullptr}, {"2109", {"1017", "1020"}, nullptr},
        {"2109", {"1017", "1020"}, nullptr},
    };
    for (const TestShip& t : ships) {
        ShipPtr ship = ud.AddShipToShipBag(t.id, true, true);
        if (!ship) {
            tLog::LogError(std::string("InitTestData: ship ") + t.id + " left out", "");
            continue;
        }
        for (const char* e : t.equips) ship->AddAncesterEquip(e);
        if (t.skill) ship->SetTestSkill(t.skill);
    }
    // Comes after the loop so that the ships just added are there to be crewed.
    ud.team.ShipAddSailors(1.0f);

    ourFormation = Formation::rosefinch;
    enemyFormation = Formation::tortoise;
    isStoryBattle = false;
    isReal = true;

    // A missing fleet ends the set-up here, with the ships, formations and flags above already in
    // place.
    std::optional<Pfleet> fleet = Pfleet::ById("2712");
    if (!fleet) {
        tLog::LogError("InitTestData: fleet 2712 is in no table; the test battle has no enemy", "");
        return;
    }
    npcFleet = std::make_shared<Pfleet>(*fleet);
    enemyShipType = NpcTypeName_TypeId::merchantFleet;
    if (auto type = NpcType::ById(fleet->npctype)) npcType = std::make_shared<NpcType>(*type);
    key = std::string();
    // Compared as numbers: level 10 is above level 9.
    const int32_t sectionLevel = Grid::map ? Grid::map->mapConf.battlelv : 0;
    // The higher level picks the row: a fleet minimum of 5 in a section of level 10 asks for level
    // 10. Without a map the section counts as 0. If no row is found, `npcbattle` stays as it was.
    if (auto level = Npcbattle::ByLevel(std::max(fleet->minlevel, sectionLevel)))
        npcbattle = std::make_shared<Npcbattle>(*level);
}
