#pragma once
// The enemy's strike: an overlay that closes itself after `times` plays of its clip.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class AttackEnemyUI : public SingletonBase<AttackEnemyUI> {
public:
    inline static const std::string kResource = "Battle/AttackEnemy";

    eng::Ref<eng::GameObject> attackEnemyUI;
    DecendantsBag attackEnemyUIBag;

    static float Init(int times);
};
