#pragma once
// A sea monster on its tile: the ship's touch starts the battle.
#include <optional>

#include "data/rows/npc/MonsterConf.h"
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "world/sections/MapMonster.h"

class Monster : public eng::Behaviour {
    ENG_COMPONENT(Monster)
public:
    MapMonster mapMonster;
    std::optional<MonsterConf> mfleet;

    // The battle against this monster, keyed by its tile "row_col"; it leaves the defence flag as
    // the last battle left it.
    void Fight();

private:
    bool battleErrorShown_ = false;
};
