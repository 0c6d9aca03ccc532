#pragma once
// The badge of the player's armour (the name is the other side's).
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class EnemyShieldUI : public SingletonBase<EnemyShieldUI> {
public:
    inline static const std::string kResource = "Battle/EnemyShield";

    eng::Ref<eng::GameObject> enemyShieldUI;
    DecendantsBag enemyShieldUIBag;
    int oldNum = 0;

    // The change made; the longer of the badge's clip and the change's.
    float ChangeNum(int num);
};
