/*
 * Sizes the storm's reach from its collider and starts it through Launch, with zero speed and no
 * wandering of its own.
 */
#include "battle/projectiles/MachoTornadoAttack.h"

#include "battle/ship/ShipState.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(MachoTornadoAttack);

void MachoTornadoAttack::OnCreate() {
    BulletBase::OnCreate();
    fromResource = true;
    const float r = ColliderRadius();
    tLog::Log("猛汉旋风碰撞半径:" + std::to_string(r), "", 3);
    // One and a half collider radii, in pixels.
    m_attackRange = r * battle::kPixelRatio * 1.5;
    m_speed = 0;
}

void MachoTornadoAttack::Attack(eng::GameObject* self, eng::GameObject* target, WeaponBase* weapon) {
    Launch(self, target, weapon);
}

// Worked out from the collider again, not from the current reach, so repeated calls stay at three
// radii instead of doubling each time.
void MachoTornadoAttack::ResetRange() { m_attackRange = ColliderRadius() * battle::kPixelRatio * 1.5 * 2; }
