#pragma once
// Straight out to sea with no departure check; only a resource that carries it uses it.
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

class ExitPortBtn : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(ExitPortBtn)
public:
    // Binds OnClick to the button of this object.
    void Start() override;
    void OnClick();
};
