#pragma once
// The trial run's start panel, opened by the trial hub when no trial run is under way.
#include "cardrun/frame/RunMode.h"
#include "cardrun/start/GamestartPanel.h"

class SeaCardGamestartUI : public GamestartPanel<TrialRun, SeaCardGamestartUI> {};
