/*
 * Sends a slow ball through the enemy ships and damages those around it in pulses. Attack fixes
 * the aim point v before the base launch, and AimPoint hands it out from then on, so the ball does
 * not follow its target. IfTouchTarget paces the pulses; Damage strikes a circle around the ball
 * and returns true once the ball is out of view.
 */
#include "battle/projectiles/LightBallAttack.h"

#include <algorithm>
#include <cmath>

#include "battle/ship/BattleShipController.h"
#include "battle/weapons/WeaponBase.h"
#include "data/fleet/CheckedInt.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/util/MathUtil.h"

REGISTER_COMPONENT(LightBallAttack);

void LightBallAttack::OnCreate() {
    BulletBase::OnCreate();
    hideSelfOnDamage = false;
    m_speed = Global::BULLET_SPEED / 3;
}

void LightBallAttack::Attack(eng::GameObject* self, eng::GameObject* target, WeaponBase* weapon) {
    if (self && target) {
        const eng::Vec3 a = self->transform()->position(), b = target->transform()->position();
        eng::Vec3 d{b.x - a.x, b.y - a.y, 0};
        const float n = std::sqrt(d.x * d.x + d.y * d.y);
        // With both ships on nearly the same spot the division is skipped, and the aim point stays
        // practically at the shooter.
        if (n > 1e-6f) d = {d.x / n, d.y / n, 0};
        // The 30 units count from the shooter: from (0, 0) towards a target at (3, 4), n is 5, d
        // is (0.6, 0.8) and v is (18, 24).
        v = {a.x + 30 * d.x, a.y + 30 * d.y, a.z};
        if (angleBegin != 0) {
            const eng::Vec2 r = MathUtil::RotationMatrix(v, angleBegin);
            v = {r.x, r.y, 0};
        }
    }
    BulletBase::Attack(self, target, weapon);
}

void LightBallAttack::Move() {
    // Past the aim point the next step turns back: the ball sways across it.
    BulletBase::Move();
    // Keeps the last step in pixels, while lastMoved is in world units.
    directX = lastMoved.x * battle::kPixelRatio;
    directY = lastMoved.y * battle::kPixelRatio;
}

bool LightBallAttack::IfTouchTarget() {
    // lastDamageTime starts at -100, so at showTime 0 the difference is already 100 and the first
    // pulse comes at once.
    if (showTime - lastDamageTime < damageGap) return false;
    lastDamageTime = showTime;
    return true;
}

bool LightBallAttack::Damage(BattleShipController*, bool audioPlay) {
    BattleShipController* self = selfCtr.get();
    WeaponBase* w = mWeapon.get();
    const eng::Vec3 at = transform()->position();
    // A big ball reaches half as far again: 1.5 becomes 2.25.
    const float reach = isBig ? m_attackRange * 1.5f : m_attackRange;
    std::vector<BattleShipController*> struck;
    for (eng::Collider2D* col : eng::Physics2D::OverlapCircleAll({at.x, at.y}, reach)) {
        eng::GameObject* obj = col ? col->gameObject() : nullptr;
        BattleShipController* c = BattleShipController::Of(obj);
        if (!c || !w || !self || !PassesOpponentFilter(*obj, w->isPlayer)) continue;
        // A ship with several colliders in the circle turns up more than once; struck lets it be
        // hit once a pulse.
        if (c->dying() || std::find(struck.begin(), struck.end(), c) != struck.end()) continue;
        struck.push_back(c);
        w->atk = fleetnum::Trunc<int32_t>(damageMultiple * static_cast<double>(CalLongDamage(*self, *c)), "ball atk");
        if (BattleSceneInitData::testFlag && w->atk == 0) w->atk = 200;
        // The ship is already in struck here, so a size of 1 means the first hit, the one that may
        // sound.
        BulletBase::Damage(c, audioPlay && struck.size() == 1);
    }
    eng::Camera* cam = eng::Camera::main();
    // Without a camera the view cannot be tested, so the ball ends on this pulse.
    if (!cam) return true;
    const eng::Vec3 vp = cam->WorldToViewportPoint(at);
    // The view spans 0 to 1 on both axes. This is tested only on a pulse, so the ball may fly on
    // outside for up to about one damageGap.
    return vp.x < 0 || vp.x > 1 || vp.y < 0 || vp.y > 1;
}

// rfind with position 0 can match only at the start of the name: a weapon named "2157..." is kept,
// one with 2157 further on is destroyed.
void LightBallAttack::DestroySelf(float delay) {
    if (inDestroy) return;
    // The carp king's weapon throws ball after ball; a skill's ball weapon is one shot.
    if (WeaponBase* w = mWeapon.get(); w && w->gameObject()->name.rfind("2157", 0) != 0) eng::Object::Destroy(w);
    BulletBase::DestroySelf(delay);
}
