/*
 * Answers a fishing request with a notice and releases the pause.
 */
#include "explore/fleets/SeaObjects.h"

#include "data/TimePause.h"
#include "shell/log/NotBuiltYet.h"

REGISTER_COMPONENT(Fish);

void Fish::InitFishingPlay() {
    NotBuiltYet("Fish::InitFishingPlay");
    TimePause::Reduce();
}
