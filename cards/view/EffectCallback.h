#pragma once
// Up to three callbacks, each after its own delay counted from the component's start: the event
// panels put it on their effect objects to time what follows an animation. Each runs at most once
// and dies with the component.
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/core/Global.h"

class EffectCallback : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(EffectCallback)
public:
    Global::CallBack callback1;
    Global::CallBack callback2;
    float time1 = 0;
    float time2 = 0;
    Global::CallBack callback3;
    float time3 = 0;

    // Right after the component is added, before it starts. `callback1` must be given; an absent
    // second or third callback is skipped.
    void InitCallBack(Global::CallBack c1, Global::CallBack c2, float t1, float t2, Global::CallBack c3 = nullptr, float t3 = 1);
    void Start() override;

private:
    bool started_ = false;
};
