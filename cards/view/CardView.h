#pragma once
// The face of a card-run card on a card object (least form until the card faces are built: it
// keeps the card and lights the selection).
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

    void RefreshCardView(const std::shared_ptr<RogueLikeCard>& card);
    void SelecteState();
    void HideSelectedState();
};
