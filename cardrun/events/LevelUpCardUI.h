#pragma once
// The street run's level-up list (event 12 and event 10's branch).
#include "cardrun/events/LevelUpPanels.h"
#include "cardrun/frame/RunMode.h"

class CardLevelUpUI;
class RestoreHpOrLevelupUI;

class LevelUpCardUI : public LevelUpListPanel<StreetRun, LevelUpCardUI, CardLevelUpUI, RestoreHpOrLevelupUI> {};
