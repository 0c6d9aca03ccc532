#pragma once
// The trial run's free card start event.
#include <memory>

#include "cardrun/events/GiveCardPanel.h"
#include "cardrun/frame/RunMode.h"
#include "cards/RogueLikeCardBag.h"

class SeaCardGiveCardUI : public GiveCardPanel<TrialRun, SeaCardGiveCardUI> {
public:
    std::shared_ptr<RogueLikeCardBag> rogueLikeCardBag;  // the trial dispatcher's, read at each opening
};
