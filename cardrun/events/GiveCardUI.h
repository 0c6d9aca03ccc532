#pragma once
// The street run's free card start event.
#include "cardrun/events/GiveCardPanel.h"
#include "cardrun/frame/RunMode.h"

class GiveCardUI : public GiveCardPanel<StreetRun, GiveCardUI> {};
