#pragma once
// What the scene "Battle" reads when it starts, and what the battle hands back to the sea map.
// Process-wide, never saved.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/rows/Enums.h"

class Npcbattle;
class Npcfleet;
class NpcType;

enum class NpcTypeName_TypeId : int32_t {
    none = 0,
    pirateFleet = 1,
    merchantFleet = 2,
    warFleet = 3,
    royalFleet = 4,
    monster = 5,
    gift = 6,
    portFleet = 7,
    hfleet = 8,
    treasurement = 9,
    attackPortFleet = 10,
    bFleet = 11,
};

class BattleSceneInitData {
public:
    BattleSceneInitData() = delete;

    // Fleets chasing the player at sea; every scene change zeroes it.
    inline static int32_t chaseNumber = 0;
    inline static bool isEnterPort = false;  // an arrest that ends in a port
    inline static NpcTypeName_TypeId enemyShipType = NpcTypeName_TypeId::none;
    inline static std::shared_ptr<Npcfleet> npcFleet;
    inline static std::shared_ptr<NpcType> npcType;
    // A staged story battle (isReal false) sets the player's side up from these instead.
    inline static std::shared_ptr<Npcfleet> npcFleetExtra;
    inline static std::shared_ptr<NpcType> npcTypeExtra;
    inline static std::shared_ptr<Npcbattle> npcbattleExtra;
    inline static std::shared_ptr<Npcbattle> npcbattle;
    inline static Formation ourFormation = Formation::tiger;
    inline static Formation enemyFormation = Formation::tiger;
    inline static std::optional<std::string> key;  // the encounter's object on the sea map
    inline static bool isStoryBattle = false;
    inline static bool isReal = false;  // the player fights with the own fleet
    inline static bool isForeword = false;
    inline static int32_t forewordNum = 0;
    inline static bool mustWin = false;
    inline static bool testFlag = false;  // the battle runs with the test set-up
    inline static bool isDefense = false;
    inline static bool isBribery = false;
    inline static bool isLose = false;

    // Clears every field back to its start value.
    static void Refresh();
    // The sea map takes over after a battle (and a new game starts).
    static void OnExitBattleScene();
    // A test battle on a fresh game: every captain skill, nine test ships with full crews, against
    // the merchant fleet "2712". A ship or fleet row the tables lack is an error line and only that
    // step is left out.
    static void InitTestData();
};
