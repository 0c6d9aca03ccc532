#pragma once
// A sea monster, a row of table "monster", fought like a fleet.
#include <optional>
#include <string>

#include "data/rows/npc/Npcfleet.h"

class MonsterConf : public Npcfleet {
public:
    inline static const std::string kTable = "monster";

    std::string maplogoid;  // map picture; market tasks compare it with their monster

    MonsterConf() : Npcfleet(kTable) {}
    // "minlevel", "sp" and "area" are required here; "sp" and "area" are not kept.
    bool InitMonsterConf(const rows::Json& row);
    static std::optional<MonsterConf> ById(const std::string& id);

    // The shown name of a monster row; "2150" and "2152" are the map's names for "9504" and
    // "9505". "null" for a JSON-null member, none (and an error line) for a missing row.
    static std::optional<std::string> GetName(const std::string& id);
};
