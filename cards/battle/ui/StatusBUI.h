#pragma once
// The turn banner with the round number; it closes itself, then runs the enemy turn's callback.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class StatusBUI : public SingletonBase<StatusBUI> {
public:
    inline static const std::string kResource = "Battle/statusB";

    eng::Ref<eng::GameObject> statusBUI;
    DecendantsBag statusBUIBag;

    static float Init(bool isEnemy, Global::CallBack callback);
};
