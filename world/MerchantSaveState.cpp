/*
 * Builds a new fleet's state at its start point with a drawn direction.
 */
#include "world/MerchantSaveState.h"

#include "shell/util/MathUtil.h"

MerchantSaveState MerchantSaveState::New(float startX, float startY) {
    MerchantSaveState s;
    s.x = startX;
    s.y = startY;
    s.directionIndex = MathUtil::GetIntRandom(0, 8, true);
    return s;
}
