#pragma once
// The street run's card removal events (8 for coins, 9 free).
#include "cardrun/events/RemoveCardPanel.h"
#include "cardrun/frame/RunMode.h"

class RemoveCardUI : public RemoveCardPanel<StreetRun, RemoveCardUI> {};
