/*
 * Turns the fireball along its last step, whatever turnsShell says.
 */
#include "battle/projectiles/DragonAttack.h"

#include <cmath>

REGISTER_COMPONENT(DragonAttack);

void DragonAttack::ChangeDirect() {
    // A zero step has no heading; atan2(0, 0) would snap the rotation to -90.
    if (lastMoved.x == 0 && lastMoved.y == 0) return;
    transform()->SetRotation(static_cast<float>(
        std::atan2(static_cast<double>(lastMoved.y), static_cast<double>(lastMoved.x)) * 180.0 / 3.14159265358979323846 -
        90.0));
}
