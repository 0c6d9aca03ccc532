#include "explore/fleets/SeaObjects.h"

#include "data/TimePause.h"
#include "shell/log/NotBuiltYet.h"

REGISTER_COMPONENT(Fish);
REGISTER_COMPONENT(Floating);

void Fish::InitFishingPlay() {
    NotBuiltYet("Fish::InitFishingPlay");
    TimePause::Reduce();
}

void Floating::CreateFloatingUI() { NotBuiltYet("Floating::CreateFloatingUI"); }
