#pragma once
// The street card run's event frame (least form: the card atlas and the closing of the top
// panels; the frame's rows, background and closing steps come with the run's events).
#include "shell/ui/SingletonBase.h"

class CardIconManager;

class MysticalPersonUI : public SingletonBase<MysticalPersonUI> {
public:
    // The card atlas of the main camera: sprites of cards, secret weapons and statuses by name.
    CardIconManager* GetCardIconManager();
    // Pops the top panel and destroys it, twice.
    void DestroyPanel();
};
