#pragma once
// The badge of the enemy's armour (the name is the other side's).
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class PlayerShieldUI : public SingletonBase<PlayerShieldUI> {
public:
    inline static const std::string kResource = "Battle/playerShield";

    eng::Ref<eng::GameObject> playerShieldUI;
    DecendantsBag playerShieldUIBag;
    int oldNum = 0;

    // The change made; the longer of the badge's clip and the change's.
    float ChangeNum(int num);
};
