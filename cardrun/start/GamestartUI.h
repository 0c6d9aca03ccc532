#pragma once
// The street run's start panel, opened once the 20000 coins are paid at port "32229".
#include "cardrun/frame/RunMode.h"
#include "cardrun/start/GamestartPanel.h"

class GamestartUI : public GamestartPanel<StreetRun, GamestartUI> {};
