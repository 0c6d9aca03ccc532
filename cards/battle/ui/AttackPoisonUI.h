#pragma once
// The poison effect: stays for the whole battle and only shows its two sides in turn.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class AttackPoisonUI : public SingletonBase<AttackPoisonUI> {
public:
    inline static const std::string kResource = "Battle/AttackPoison";

    eng::Ref<eng::GameObject> attackPoisonUI;
    DecendantsBag attackPoisonUIBag;

    void Init();
    float AttackEnemy();
    float AttackPlayer();
    float GetAttackTime();
};
