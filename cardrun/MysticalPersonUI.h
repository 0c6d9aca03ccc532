#pragma once
// The street card run's event frame (least form: the card atlas, the closing of the top panels and
// the event row being shown; the frame's background and closing steps come with the run's events).
#include <optional>

#include "data/rows/cards/RoguelikecardeventConf.h"
#include "shell/ui/SingletonBase.h"

class CardIconManager;

class MysticalPersonUI : public SingletonBase<MysticalPersonUI> {
public:
    // The event row of the event being shown; none before the first event of the scene. The
    // run-over panel titles its farewell talk with it.
    std::optional<RoguelikecardeventConf> rlCardEventConf;

    // The card atlas of the main camera: sprites of cards, secret weapons and statuses by name.
    CardIconManager* GetCardIconManager();
    // Pops the top panel and destroys it, twice.
    void DestroyPanel();
};
