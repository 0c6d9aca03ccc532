#pragma once
// The card run's event of the trial's free heal or card level-up (placeholder until its panel is built).
#include "shell/ui/SingletonBase.h"

class SeaCardRestoreHpOrLevelupUI : public SingletonBase<SeaCardRestoreHpOrLevelupUI> {
public:
    // Not built yet: says so, once, and takes the event's panels off again, so the port's event
    // stays open and the player is back where the NPC was tapped.
    void InitRestoreHpOrLevelPanle();
};
