#pragma once
// The pub button of the main screen.
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

class EnterPub : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(EnterPub)
public:
    // Binds OnClick to the button of this object.
    void Start() override;
    void OnClick();
};
