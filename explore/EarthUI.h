#pragma once
// The world-map button of the HUD ("Common/Earth"): opens the map panels.
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

class EarthUI : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(EarthUI)
public:
    void Start() override;
};
