#pragma once
// The catch icon "Explore/FishingHarvesticon" with the count of a haul; its "btn" opens the catch
// card once armed.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class FishingHarvesticonUI : public SingletonBase<FishingHarvesticonUI> {
public:
    inline static const std::string PanelPath = "Explore/FishingHarvesticon";

    eng::Ref<eng::GameObject> fishingHarvesticonUI;
    DecendantsBag fishingHarvesticonUIDecendantsBag;

    void Init(const std::string& id, int num);
    // A press opens the catch card and takes this icon off.
    void InitButton(const std::string& id, int num, Global::CallBack callback);
};
