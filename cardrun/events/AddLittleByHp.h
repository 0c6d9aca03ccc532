#pragma once
// The card run's event of an attribute point for HP (placeholder until its panel is built).
#include "shell/ui/SingletonBase.h"

class AddLittleByHp : public SingletonBase<AddLittleByHp> {
public:
    // Not built yet: says so, once, and takes the event's panels off again, so the port's event
    // stays open and the player is back where the NPC was tapped.
    void ShowAddPointPanel();
};
