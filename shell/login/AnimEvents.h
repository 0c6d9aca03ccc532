#pragma once
// Events of the title panel's animation.
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

class AnimEvents : public eng::Behaviour {
    ENG_COMPONENT(AnimEvents)
public:
    void Awake() override;
    // The sign-in moment: the sign-in panel, unless a player is signed in already.
    void ShowWecahtLogin();
};
