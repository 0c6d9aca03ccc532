#pragma once
// The catch card "Explore/FishingHarves": a fish just caught, or a secret treasure just acquired
// at sea or in port. It only shows; its "reportBtn" closes it, gives back one game-time pause
// level and hands control back through the caller's callback.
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

    // The fish's card with its grade and the count; the button then reports story event "7" with
    // the fish, after the callback's grant. False when the card could not be shown.
    bool Init(const std::string& id, int num, Global::CallBack callback);
    // The treasure's picture, name and description, no grade line. False when not shown.
    bool InitTreasure(const SecretTreasure& item, Global::CallBack callback);

private:
    eng::GameObject* Push();
};
