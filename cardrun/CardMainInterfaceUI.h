#pragma once
// The card trial's main menu (placeholder until the card run is built).
#include "shell/ui/SingletonBase.h"

class CardMainInterfaceUI : public SingletonBase<CardMainInterfaceUI> {
public:
    // Takes the menu off the panel stack when it is open. Not built yet: says so, once.
    void Destroy();
};
