#pragma once
// The card run's event of more maximum HP (a start event) (placeholder until its panel is built).
#include "shell/ui/SingletonBase.h"

class AddMaxHpUI : public SingletonBase<AddMaxHpUI> {
public:
    // Not built yet: says so, once, and takes the event's panels off again, so the port's event
    // stays open and the player is back where the NPC was tapped.
    void InitAddMaxHpUI();
};
