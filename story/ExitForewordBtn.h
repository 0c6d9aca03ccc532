#pragma once
// The prologue's skip button: straight to the start of play, as the prologue's own end goes.
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

class ExitForewordBtn : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(ExitForewordBtn)
public:
    // Binds OnClick to the button of this object.
    void Start() override;
    // A new player state, then "Port"; the rest of the prologue is dropped.
    void OnClick();
};
