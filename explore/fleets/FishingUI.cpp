/*
 * Registers the FishingManager component, whose frame tick only calls NotBuiltYet with its name.
 */
#include "explore/fleets/FishingUI.h"

#include "shell/log/NotBuiltYet.h"

REGISTER_COMPONENT(FishingManager);

void FishingManager::UpdateFrameCounter(bool) { NotBuiltYet("FishingManager::UpdateFrameCounter"); }
