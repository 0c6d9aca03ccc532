#pragma once
// The battle-start banner; it closes itself after its clip.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class StatusAUI : public SingletonBase<StatusAUI> {
public:
    inline static const std::string kResource = "Battle/statusA";

    eng::Ref<eng::GameObject> statusAUI;
    DecendantsBag statusAUIBag;

    static float Init();
};
