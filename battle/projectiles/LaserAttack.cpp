/*
 * Sets only the bolt's speed; the rest of its behaviour is BulletBase's.
 */
#include "battle/projectiles/LaserAttack.h"

#include "shell/core/Global.h"

REGISTER_COMPONENT(LaserAttack);

void LaserAttack::OnCreate() {
    BulletBase::OnCreate();
    m_speed = Global::LASER_SPEED;
}
