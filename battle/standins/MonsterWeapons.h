#pragma once
// The sea monsters' own weapons. Each stands in, silent, until the monster weapons are built.
#include "battle/weapons/WeaponBase.h"

#define BATTLE_MONSTER_WEAPON_STANDIN(Class)   \
    class Class : public WeaponBase {          \
        ENG_COMPONENT_NOCOPY(Class)            \
    public:                                    \
        void Start() override;                 \
    };

BATTLE_MONSTER_WEAPON_STANDIN(PufferAtkOnShip)
BATTLE_MONSTER_WEAPON_STANDIN(DragonAtkOnShip)
BATTLE_MONSTER_WEAPON_STANDIN(DragonTornadoOnShip)
BATTLE_MONSTER_WEAPON_STANDIN(WhaleAtkOnShip)
BATTLE_MONSTER_WEAPON_STANDIN(CarpKingOnShip)
