#pragma once
// Keeps the camera on the player's ship, a little above it so the ship sits mid-screen over the HUD.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"

class CameraFlow : public eng::Behaviour {
    ENG_COMPONENT(CameraFlow)
public:
    eng::Ref<eng::GameObject> player;

    void Update() override;
};
