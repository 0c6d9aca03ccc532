#pragma once
// The trial run's card pick (events 1 and 2) and the fixed-rank draw of other trial events.
#include <memory>

#include "cardrun/events/CardPickPanel.h"
#include "cardrun/frame/RunMode.h"
#include "cards/RogueLikeCardBag.h"

class SeaCardSwithCardUI : public CardPickPanel<TrialRun, SeaCardSwithCardUI> {
public:
    // The trial dispatcher's run, read again at each opening and each draw.
    std::shared_ptr<RogueLikeCardBag> rogueLikeCardBag;
};
