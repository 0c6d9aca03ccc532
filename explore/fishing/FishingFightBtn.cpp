/*
 * Turns a held button into repeated `fight` calls, which the manager ignores outside the pull
 * game.
 */
#include "explore/fishing/FishingFightBtn.h"

#include "engine/time/Time.h"
#include "explore/fishing/FishingManager.h"

REGISTER_COMPONENT(FishingFightBtn);

namespace {
float Now() { return static_cast<float>(eng::Time::time()); }
}  // namespace

void FishingFightBtn::OnPointerDown(eng::PointerEventData&) {
    isDown = true;
    lastIsDownTime = Now();
    if (FishingManager* m = fishingManager.get()) m->fight();
}

void FishingFightBtn::OnPointerUp(eng::PointerEventData&) { isDown = false; }

void FishingFightBtn::Update() {
    // At 60 frames a second about 0.017 seconds pass between frames, over the 0.005 limit, so each
    // held frame pulls.
    if (!isDown || Now() - lastIsDownTime <= delay) return;
    if (FishingManager* m = fishingManager.get()) m->fight();
    lastIsDownTime = Now();
}
