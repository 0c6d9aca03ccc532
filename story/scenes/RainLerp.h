#pragma once
// The prologue's rain: three layers drifting down and to the left, each put back at the top when
// it has fallen far enough; the masks go for good once the last layer first comes round.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"

class RainLerp : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(RainLerp)
public:
    float MoveSpeed = 0.05f;
    eng::Ref<eng::GameObject> Rain1, Rain2, Rain3, RainMask, RainMask1;
    eng::Vec3 EndPos{-1.17f, -6.23f, 2.4f};
    eng::Vec3 moveTo{};
    eng::Vec3 StartPos{}, StartPos2{}, StartPos3{};
    float time = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
};

class RainMaskLerp : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(RainMaskLerp)
public:
    eng::Vec3 StartPos{};
    eng::Vec3 EndPos{-0.81f, -0.11f, 2.4f};
    eng::Vec3 MoveTo{-1.1f, -8.2f, -10};
    float MoveSpeed = 0.5f;

    void Start() override;
    void Update() override;
};
