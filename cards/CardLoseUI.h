#pragma once
// The card run's loss panel (placeholder until the card battles are built).
#include "shell/ui/SingletonBase.h"

class CardLoseUI : public SingletonBase<CardLoseUI> {
public:
    // Takes the panel off the panel stack wherever it stands. Not built yet: says so, once.
    void PopAndDestroy();
    // Opens the run-over panel. Not built yet: says so, once.
    void Lose();
};
