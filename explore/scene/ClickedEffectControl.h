#pragma once
// A tap marker on the sea: it removes itself once its animation has played.
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

class ClickedEffectControl : public eng::Behaviour {
    ENG_COMPONENT(ClickedEffectControl)
public:
    float length = 0;  // seconds of the clip "collideEffect"

    void Awake() override;
    void Start() override;
    void DestoryClickEffect();
};
