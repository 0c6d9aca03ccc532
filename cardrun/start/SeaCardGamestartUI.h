#pragma once
// The trial's run start panel (placeholder until the run start is built).
#include "shell/ui/SingletonBase.h"

class SeaCardGamestartUI : public SingletonBase<SeaCardGamestartUI> {
public:
    // Not built yet: says so, once, and makes the run as its "start" would, then opens the map.
    void ShowGameStartPanel();
};
