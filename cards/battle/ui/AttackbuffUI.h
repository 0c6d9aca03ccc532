#pragma once
// A status cast without damage: an overlay on the enemy's side ("AttackA") or the player's ("AttackB").
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class AttackbuffUI : public SingletonBase<AttackbuffUI> {
public:
    inline static const std::string kResource = "Battle/Attack_buff";

    eng::Ref<eng::GameObject> attackbuffUI;
    DecendantsBag attackbuffUIBag;

    static float Init(bool isAttackEnemy);
};
