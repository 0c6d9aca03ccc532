/*
 * Sets the explosion delay for a strike that lands by elapsed time, not by distance.
 */
#include "battle/projectiles/HeliAttack.h"

REGISTER_COMPONENT(HeliAttack);

void HeliAttack::OnCreate() {
    BulletBase::OnCreate();
    explodeDelay = 0.625f;
}
