/*
 * Binds the shared level-up view template to the trial run and its list panel, adding a run bag
 * pointer.
 */
#pragma once
// The trial run's level-up view.
#include <memory>

#include "cardrun/events/LevelUpPanels.h"
#include "cardrun/frame/RunMode.h"
#include "cards/RogueLikeCardBag.h"

class SeaCardLevelUpCardUI;

class SeaCardCardLevelUpUI : public CardLevelUpPanel<TrialRun, SeaCardCardLevelUpUI, SeaCardLevelUpCardUI> {
public:
    std::shared_ptr<RogueLikeCardBag> rogueLikeCardBag;
};
