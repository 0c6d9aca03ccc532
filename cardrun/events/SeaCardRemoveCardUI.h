#pragma once
// The trial run's card removal events (8 for 7 HP, 9 free).
#include <memory>

#include "cardrun/events/RemoveCardPanel.h"
#include "cardrun/frame/RunMode.h"
#include "cards/RogueLikeCardBag.h"

class SeaCardRemoveCardUI : public RemoveCardPanel<TrialRun, SeaCardRemoveCardUI> {
public:
    std::shared_ptr<RogueLikeCardBag> rogueLikeCardBag;  // the trial dispatcher's, read at each opening
    int hp = kHp;
};
