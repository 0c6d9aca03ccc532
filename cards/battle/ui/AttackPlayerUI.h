#pragma once
// The player's strike: an overlay that closes itself after its clip.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class AttackPlayerUI : public SingletonBase<AttackPlayerUI> {
public:
    inline static const std::string kResource = "Battle/AttackPlayer";

    eng::Ref<eng::GameObject> attackPlayerUI;
    DecendantsBag attackPlayerUIBag;

    // Its duration; the strike sound only while the battle is open.
    static float Init();
};
