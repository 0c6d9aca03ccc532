#pragma once
// The catch card ("Explore/FishingHarves"). So far the card of a secret treasure the port hands
// over; the fish and the rest of the catch come with the fishing.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class SecretTreasure;

class FishingHarvesUI : public SingletonBase<FishingHarvesUI> {
public:
    inline static const std::string PanelPath = "Explore/FishingHarves";

    eng::Ref<eng::GameObject> fishingHarvesUI;
    DecendantsBag fishingHarvesUIDecendantsBag;

    // The treasure's picture, name and description; "reportBtn" closes the card, gives back one
    // pause level and calls back.
    void InitTreasure(const SecretTreasure& item, Global::CallBack callback);
};
