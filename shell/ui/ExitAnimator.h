#pragma once
// An animation event "Exit" that removes the object carrying this component (an effect that ends
// with its clip).
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

class ExitAnimator : public eng::Behaviour {
    ENG_COMPONENT(ExitAnimator)
public:
    void Awake() override;
    void Exit();
};
