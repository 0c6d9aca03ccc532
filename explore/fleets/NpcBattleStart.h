#pragma once
// The one way a sea encounter starts a battle (a path fleet, a pirate, a monster): the ship's
// place kept, the hand-over block filled with the fleet, its kind, its "npctype" row and the
// "npcbattle" row of max(the fleet's minlevel, the section's battle level), then "Battle".
#include <memory>
#include <optional>
#include <string>

#include "shell/scene/BattleSceneInitData.h"

class Npcfleet;

class NpcBattleStart {
public:
    NpcBattleStart() = delete;

    // The battle level a fleet fights at in the loaded section (or the section the hand-over names).
    static int32_t Level(const Npcfleet& fleet);
    // Starts the battle. `isDefense` is written only when given (a path fleet's own attack or the
    // player's); `key` is the fleet's key in the section's lists, none for no entry. False, with
    // `error` set and nothing written, when the fleet's "npctype" or "npcbattle" row is missing.
    // Without `storeLocation` the caller has kept the ship's place itself.
    static bool Start(NpcTypeName_TypeId kind, std::shared_ptr<Npcfleet> fleet, std::optional<std::string> key,
                      std::optional<bool> isDefense, std::string& error, bool storeLocation = true);
};
