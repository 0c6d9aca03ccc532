#pragma once
// Arrests: a patrol of table "jship" that may stop a player whose arrest number has grown, when
// entering a port or when attacking a fleet, and the forced battle against it. Never saved.
#include <cstdint>
#include <optional>
#include <string>

#include "data/rows/trade/JshipConf.h"

class JShip {
public:
    std::string id;
    JshipConf conf;

    JShip() = default;
    explicit JShip(const std::string& rowId);
    explicit JShip(JshipConf row);
    const JshipConf& GetConf() const { return conf; }

    // The "jship" row with the largest "num" not above `number` (table order; an earlier row wins
    // a tie); "" when no row with a positive "num" qualifies.
    static std::string isTrigger(int number);
    // Arrest number a robbed merchant fleet of `rank` adds.
    static int32_t GetRobNum(const std::string& rank);
    // The patrol that arrests the player now, or none. No draw at all with arrest number 0.
    static std::optional<std::string> IsArrested(bool isEnterPort);
    // The patrol's dialogue; when it ends, the arrest battle.
    static void ShowArrseDiag(const std::string& JShipId);
    // Hands the patrol's fleet to the battle scene and loads it; false (one error line, no scene
    // change) when the fleet, its NPC type or its battle row cannot be read.
    static bool ArrestBattle(const std::string& fleetId);
};
