#pragma once
// A fleet that moves along the sea map: the shared columns plus its speed and description.
#include <string>

#include "data/rows/npc/Npcfleet.h"

class PathFleet : public Npcfleet {
public:
    float sp = 0;      // speed on the sea map
    std::string info;  // shown description

    PathFleet() : Npcfleet("pathfleet") {}
    // The shared columns first, then "sp" and "info".
    bool init(const rows::Json& row) override;

protected:
    explicit PathFleet(std::string table) : Npcfleet(std::move(table)) {}
};
