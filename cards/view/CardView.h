#pragma once
// The face of a card-run card on a card object of a panel: name, frame by rarity, job icon, cost,
// attack, armour, skill text, portrait, the levelled look and the selection light. The event
// panels, the reward, the run-over panel, the piles and the card list paint their cards with it.
#include <memory>

#include "cards/RogueLikeCard.h"
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/ui/UIHelper.h"

class CardIconManager;

class CardView : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(CardView)
public:
    std::shared_ptr<RogueLikeCard> card;
    DecendantsBag cardpanelBag;
    CardIconManager* cardIconManager = nullptr;

    // The set-up: the object's parts (text ids replaced) and the main camera's card atlas. Run
    // again by the first paint when the object was inactive when the component was added.
    void Awake() override;
    void RefreshCardView(const std::shared_ptr<RogueLikeCard>& card);
    void SelecteState();
    void HideSelectedState();

private:
    void SetUp();
    bool setUp_ = false;
};
