#pragma once
// The fishing panel and its game, in the least form the sea map's frame needs: a panel that has no
// running game has no manager, and the frame then makes no fishing tick.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/ui/SingletonBase.h"

class FishingManager : public eng::Behaviour {
    ENG_COMPONENT(FishingManager)
public:
    // The fishing game's timer, told when the calendar ended a day in this frame.
    void UpdateFrameCounter(bool dayEnded);
};

class FishingUI : public SingletonBase<FishingUI> {
public:
    eng::Ref<FishingManager> fishingManager;
};
