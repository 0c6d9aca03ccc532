#pragma once
// The card run's event of a free heal or a card level-up (placeholder until its panel is built).
#include "shell/ui/SingletonBase.h"

class RestoreHpOrLevelupUI : public SingletonBase<RestoreHpOrLevelupUI> {
public:
    // Not built yet: says so, once, and takes the event's panels off again, so the port's event
    // stays open and the player is back where the NPC was tapped.
    void InitRestoreHpOrLevelPanle();
};
