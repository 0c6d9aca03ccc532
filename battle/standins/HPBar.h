#pragma once
// The four bars over a battle ship, bound to its record. Stands in until the battle HUD is built.
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

class BattleShipController;

class HPBar : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(HPBar)
public:
    eng::Ref<BattleShipController> controller;
    void Start() override;
};
