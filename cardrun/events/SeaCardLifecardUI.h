#pragma once
// The trial run's card-for-HP start event.
#include <memory>

#include "cardrun/events/LifecardPanel.h"
#include "cardrun/frame/RunMode.h"
#include "cards/RogueLikeCardBag.h"

class SeaCardLifecardUI : public LifecardPanel<TrialRun, SeaCardLifecardUI> {
public:
    std::shared_ptr<RogueLikeCardBag> rogueLikeCardBag;  // the trial dispatcher's, read at each opening
};
