#pragma once
// The drummer of the street, who trades fish for materials in his exchange panel.
#include "shell/ui/SingletonBase.h"

class DrummerUI : public SingletonBase<DrummerUI> {
public:
    void InitDrummer();
    void ShowExchangeUI();
};
