#pragma once
// The street run's card pick (events 1 and 2) and the fixed-rank draw of other street events.
#include "cardrun/events/CardPickPanel.h"
#include "cardrun/frame/RunMode.h"

class SwithOneByTwoUI : public CardPickPanel<StreetRun, SwithOneByTwoUI> {};
