#pragma once
// The refusal toast of a skill ("UI/Battle/BattleInfor_1"): the end of its clip calls EndAnimation,
// which runs the callback and takes the toast away.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/time/Coroutine.h"
#include "shell/core/Global.h"

class SkillTrouble : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(SkillTrouble)
public:
    inline static const std::string kResource = "UI/Battle/BattleInfor_1";
    static constexpr const char* kClip = "BattleInfor_1";

    Global::CallBack callback;

    void Awake() override;
    void Start() override;
    void EndAnimation();

private:
    eng::Coroutine EndNextFrame();
    bool ended_ = false;
};
