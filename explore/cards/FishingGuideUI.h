#pragma once
// The fishing guide "Explore/FishingGuide", opened from the fishing panel.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class FishingGuideUI : public SingletonBase<FishingGuideUI> {
public:
    inline static const std::string PanelPath = "Explore/FishingGuide";

    eng::Ref<eng::GameObject> FishingUI;
    DecendantsBag FishingUIBag;

    void Init();
    static void Exit();
};
