#pragma once
// The banner a skill shows when it is cast (panel "Battle/skillBanner"). The end of its clip
// "skillBanner" calls EndAnimation, which runs the skill's callback and takes the banner away.
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/time/Coroutine.h"
#include "shell/core/Global.h"

class SkillBanner : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(SkillBanner)
public:
    static constexpr const char* kPanel = "Battle/skillBanner";
    static constexpr const char* kClip = "skillBanner";

    Global::CallBack callback;

    void Awake() override;
    void Start() override;
    void EndAnimation();

private:
    eng::Coroutine EndNextFrame();
    bool ended_ = false;
};
