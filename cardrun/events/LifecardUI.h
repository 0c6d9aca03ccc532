#pragma once
// The street run's card-for-HP start event.
#include "cardrun/events/LifecardPanel.h"
#include "cardrun/frame/RunMode.h"

class LifecardUI : public LifecardPanel<StreetRun, LifecardUI> {};
