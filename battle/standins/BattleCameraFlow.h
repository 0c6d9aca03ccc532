#pragma once
// The camera follower of the battle. Stands in until the battle camera is built.
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

class BattleCameraFlow : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(BattleCameraFlow)
public:
    void Start() override;
};
