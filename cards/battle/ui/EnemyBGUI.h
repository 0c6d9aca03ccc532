#pragma once
// The enemy figure, the battle's first panel; no picture is set per enemy, only its animations play.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class EnemyBGUI : public SingletonBase<EnemyBGUI> {
public:
    inline static const std::string kResource = "Battle/EnemyBG";

    eng::Ref<eng::GameObject> enemyBGUI;
    DecendantsBag enemyBGUIBag;

    void Init();
    // Each starts one animation of "Enemy" and returns its clip's length.
    float FP();
    float FPb();
    float SJ();
    float GJ();
};
