#pragma once
// The trial run's level-up list.
#include <memory>

#include "cardrun/events/LevelUpPanels.h"
#include "cardrun/frame/RunMode.h"
#include "cards/RogueLikeCardBag.h"

class SeaCardCardLevelUpUI;
class SeaCardRestoreHpOrLevelupUI;

class SeaCardLevelUpCardUI
    : public LevelUpListPanel<TrialRun, SeaCardLevelUpCardUI, SeaCardCardLevelUpUI, SeaCardRestoreHpOrLevelupUI> {
public:
    std::shared_ptr<RogueLikeCardBag> rogueLikeCardBag;  // the trial dispatcher's, read at each opening
};
