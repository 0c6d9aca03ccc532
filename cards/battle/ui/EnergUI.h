#pragma once
// The energy left this turn, and its glow while some is left.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class EnergUI : public SingletonBase<EnergUI> {
public:
    inline static const std::string kResource = "Battle/Energ";

    eng::Ref<eng::GameObject> energUI;
    DecendantsBag energUIBag;

    void Init();
    void ChangeNum(int min, int max);
    void Enable();
    void Disable();
};
