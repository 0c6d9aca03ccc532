#pragma once
// The street run's level-up view: the chosen card beside its levelled form.
#include "cardrun/events/LevelUpPanels.h"
#include "cardrun/frame/RunMode.h"

class LevelUpCardUI;

class CardLevelUpUI : public CardLevelUpPanel<StreetRun, CardLevelUpUI, LevelUpCardUI> {};
