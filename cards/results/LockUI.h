#pragma once
// The unlock window behind a treasure box: the card and the relic a milestone unlocks for later
// runs. Each call opens a new window; its "ButtonYes" closes that window.
#include <optional>
#include <string>

#include "data/rows/cards/RoguelikeunlockConf.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class LockUI : public SingletonBase<LockUI> {
public:
    inline static const std::string PanelPath = "RLCard/unlockwindow";

    eng::Ref<eng::GameObject> cardWindowsUI;
    DecendantsBag cardWindowsUIBag;
    std::optional<RoguelikeunlockConf> roguelikeunlockConf;

    void Lock(const RoguelikeunlockConf& conf);
};
