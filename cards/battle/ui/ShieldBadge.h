#pragma once
// An armour badge of the battle: it opens on the first gain, shows the armour held and each change,
// and closes itself when the armour is back at 0. The two badges differ only in their names and in
// whether every gain sounds (EnemyShieldUI) or only the opening one (PlayerShieldUI).
#include <string>

#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/UIHelper.h"

class ShieldBadge {
public:
    struct Names {
        std::string resource;     // "Battle/EnemyShield"
        std::string stem;         // "EnemyShield": the panel's states and clips, with "_1" and "_2"
        std::string changeText;   // "ShieldText2"
        bool soundOnEveryGain;
    };
    ShieldBadge() = delete;
    // `panel` and `bag` are the badge's fields, `oldNum` its armour; `reset` drops the singleton.
    static float ChangeNum(const Names& names, eng::Ref<eng::GameObject>& panel, DecendantsBag& bag, int& oldNum, int num,
                           Global::CallBack reset);
};
