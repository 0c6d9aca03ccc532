#pragma once
// A card on the duel board: the card it shows, and its tap.
#include "data/rows/cards/Card.h"
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

class CardSceneManager;

class CardSelect : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(CardSelect)
public:
    Card card;
    CardSceneManager* cardSceneManager = nullptr;

    void Awake() override;
    // The tap: the shown card ignores it; another card becomes the shown one.
    void OnTap();
};

// Buttons of the duel, each wiring its own click when added.
class CardInfoBtnNo : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(CardInfoBtnNo)
public:
    void Awake() override;
};
class CardSelectBattleYes : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(CardSelectBattleYes)
public:
    void Awake() override;
};
class ContinueRoundYes : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(ContinueRoundYes)
public:
    void Awake() override;
};
