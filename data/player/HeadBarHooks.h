#pragma once
// The player state's calls into the head bar: the bar installs the entries when it opens; left
// empty, nothing is shown to redraw.
#include "shell/util/StandInHook.h"

struct HeadBarHooks {
    HeadBarHooks() = delete;

    // HeadUI::UpdateMoneyUI
    inline static StandInHook<void()> updateMoney;
    // HeadUI::RefreshSkillState
    inline static StandInHook<void()> refreshSkillState;

    static void UpdateMoney() {
        if (updateMoney) updateMoney();
    }
    static void RefreshSkillState() {
        if (refreshSkillState) refreshSkillState();
    }
};
