/*
 * Carries one shot from launch to hand-back. Attack stores both ships and the weapon; Update then
 * measures the way to the aim point, turns the shot, and either moves it or, on contact, calls
 * Damage. Damage takes the weapon's attack through the shield step and the armour step, and
 * DoDamage splits what is left and reports it to the target's GetHurt. Explode plays the effect
 * and lengthens explodeDelay, which times the hand-back. Speeds and distances are in pixels,
 * positions in world units, and kPixelRatio converts between them.
 */
#include "battle/projectiles/BulletBase.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BattleSceneManager.h"
#include "battle/pool/ObjectPool.h"
#include "battle/ship/BattleShipController.h"
#include "battle/weapons/WeaponBase.h"
#include "data/fleet/CheckedInt.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "shell/audio/AudioUtil.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(BulletBase);

namespace {
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

// Only the searched text is lowered, so the needle must be given in lower case.
bool ContainsNoCase(const std::string& hay, const char* needle) {
    std::string h = hay;
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which bytes above 127 could become.
    std::transform(h.begin(), h.end(), h.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return h.find(needle) != std::string::npos;
}
}  // namespace

void BulletBase::OnCreate() {
    // Holds half the width of the box, which IfTouchTarget halves once more.
    if (auto* box = GetComponent<eng::BoxCollider2D>()) colliderSize = box->size().x * 0.5f;
    ShowSprites(true);
}

void BulletBase::Attack(eng::GameObject* self, eng::GameObject* target, WeaponBase* weapon) {
    ourShip = self;
    targetShip = target;
    selfCtr = BattleShipController::Of(self);
    targetCtr = BattleShipController::Of(target);
    mWeapon = weapon;
    // No live target: nothing to fly at, so the shot goes straight back.
    if (!target || !targetCtr) DestroySelf(0);
}

void BulletBase::Update() {
    // The exploded flag keeps a shot that waits for its hand-back from hitting a second time.
    if (!alive() || Grid::timePause || exploded) return;
    eng::GameObject* target = targetShip.get();
    if (!target) {
        // This is reached again on the following frames while the delay runs; the inDestroy flag
        // turns the repeats into no-ops.
        DestroySelf(destroyDelay);
        return;
    }
    // Tested after the target check, so a halted shot still goes away when its target is gone, but
    // it neither turns, hits nor moves.
    if (stopMove) return;
    const float dt = eng::Time::deltaTime();
    if (rotate) transform()->SetLocalRotation(transform()->localRotation() - 400.0f * dt);
    showTime += dt;
    // ChangeDirect, IfTouchTarget and Move all work from the offsets computed here, so these must
    // be refreshed before the three calls.
    const eng::Vec3 tp = AimPoint(*target), own = transform()->position();
    xToTarget = (static_cast<double>(tp.x) - own.x) * battle::kPixelRatio;
    yToTarget = (static_cast<double>(tp.y) - own.y) * battle::kPixelRatio;
    distToTarget = std::sqrt(xToTarget * xToTarget + yToTarget * yToTarget);
    ChangeDirect();
    if (IfTouchTarget()) {
        exploded = Damage(targetCtr.get(), true);
        // Read after Damage because Explode raises explodeDelay before its first wait; an earlier
        // hand-back would cut the effect short.
        if (exploded) DestroySelf(explodeDelay);
    } else if (m_speed > 0) {
        Move();
    }
}

eng::Vec3 BulletBase::AimPoint(const eng::GameObject& target) const { return target.transform()->position(); }

bool BulletBase::StepTowards(eng::Vec3 to, double minPx) {
    const eng::Vec3 own = transform()->position();
    const double dx = (static_cast<double>(to.x) - own.x) * battle::kPixelRatio;
    const double dy = (static_cast<double>(to.y) - own.y) * battle::kPixelRatio;
    const double dist = std::sqrt(dx * dx + dy * dy);
    // With minPx at 0 or more, this also rules out a zero distance, which the division below could
    // not take.
    if (dist <= minPx || m_speed <= 0) return false;
    const double step = m_speed * eng::Time::deltaTime();
    // The step is not clamped to the remaining distance. At 600 pixels per second and a frame of
    // 0.02 s it is 12 pixels, even if 5 are left.
    lastMoved = {static_cast<float>(dx / dist * step / battle::kPixelRatio),
                 static_cast<float>(dy / dist * step / battle::kPixelRatio), 0};
    transform()->SetPosition({own.x + lastMoved.x, own.y + lastMoved.y, own.z});
    return true;
}

void BulletBase::ChangeDirect() {
    transform()->SetRotation(static_cast<float>(std::atan2(yToTarget, xToTarget) * kRadToDeg));
}

void BulletBase::Move() {
    // Too close for a usable direction, and it avoids dividing by zero.
    if (distToTarget < 1e-5) return;
    const double step = m_speed * eng::Time::deltaTime();
    lastMoved = {static_cast<float>(xToTarget / distToTarget * step / battle::kPixelRatio),
                 static_cast<float>(yToTarget / distToTarget * step / battle::kPixelRatio), 0};
    const eng::Vec3 p = transform()->position();
    transform()->SetPosition({p.x + lastMoved.x, p.y + lastMoved.y, p.z});
}

bool BulletBase::IfTouchTarget() {
    // A hit counts within a quarter of the box's width from the aim point: a box 0.8 units wide
    // gives a colliderSize of 0.4 and a reach of 0.2 units, compared in pixels. The target's own
    // size plays no part.
    return distToTarget <= static_cast<double>(colliderSize) * battle::kPixelRatio * 0.5;
}

bool BulletBase::Damage(BattleShipController* target, bool audioPlay) {
    WeaponBase* w = mWeapon.get();
    // Reported as a hit, so that Update ends the shot instead of letting it fly on without a
    // target record or weapon.
    if (!target || !w) return true;
    // The order counts: the armour step works on the attack already reduced by the shield step,
    // and DoDamage sees the shield and armour after their extra losses.
    const int64_t d1 = CalDamageWithShield(w->atk, target);
    const int64_t d2 = CalDamageWithArmor(d1, target);
    DoDamage(d2, target);
    StartCoroutine(Explode(target));
    if (dizziness) target->ShowDizzinessAnim(target, dizzinessTime);
    // This effect has its own sound, played whatever audioPlay says.
    if (w->explodeEffect == "SnakeCloudVFX_1") AudioUtil::PlaySound("lightingcannon");
    else if (audioPlay && w->isLongAtk) AudioUtil::PlaySound("hit");
    return true;
}

int64_t BulletBase::CalDamageWithShield(int64_t atk, BattleShipController* ctr) {
    WeaponBase* w = mWeapon.get();
    if (!w || ctr->m_shieldNum <= 0) return atk;
    const int64_t result =
        w->isLongAtk ? fleetnum::Trunc<int32_t>((1.0f - ctr->m_longAtkDownToTarget) * static_cast<float>(atk), "shield")
                     : atk;
    const int64_t extra = fleetnum::Trunc<int64_t>(w->extraShieldDmg * static_cast<float>(result), "shield loss");
    const int64_t before = ctr->m_shieldNum;
    ctr->m_shieldNum = std::max<int64_t>(0, ctr->m_shieldNum - extra);
    if (tLog::LogLv >= 3)
        tLog::Log(ctr->gameObject()->name + " 护盾减免：" + std::to_string(atk) + " -> " + std::to_string(result) +
                      "，护盾 " + std::to_string(before) + " -> " + std::to_string(ctr->m_shieldNum),
                  "", 3);
    return result;
}

// Mirrors the shield step with the roles swapped: here close attacks are reduced and long-range
// ones pass unchanged, while both can wear the armour down.
int64_t BulletBase::CalDamageWithArmor(int64_t atk, BattleShipController* ctr) {
    WeaponBase* w = mWeapon.get();
    if (!w || ctr->m_armorNum <= 0) return atk;
    const int64_t result =
        !w->isLongAtk ? fleetnum::Trunc<int32_t>((1.0f - ctr->m_shortAtkDownToTarget) * static_cast<float>(atk), "armour")
                      : atk;
    const int64_t extra = fleetnum::Trunc<int64_t>(w->extraArmorDmg * static_cast<float>(result), "armour loss");
    const int64_t before = ctr->m_armorNum;
    ctr->m_armorNum = std::max<int64_t>(0, ctr->m_armorNum - extra);
    if (tLog::LogLv >= 3)
        tLog::Log(ctr->gameObject()->name + " 装甲减免：" + std::to_string(atk) + " -> " + std::to_string(result) +
                      "，装甲 " + std::to_string(before) + " -> " + std::to_string(ctr->m_armorNum),
                  "", 3);
    return result;
}

void BulletBase::DoDamage(int64_t atk, BattleShipController* ctr) {
    WeaponBase* w = mWeapon.get();
    if (!w || !ctr || ctr->invincible) return;
    int64_t hull = 0, crew = 0;
    if (w->isLongAtk) {
        // Long range meets the shield, and what gets past it goes to the hull, with a sailorKiller
        // share on top for the crew. Damage 75 against shield 13 leaves 62 for the hull, and at
        // sailorKiller 0.5 it costs 31 crew.
        const int64_t excess = atk - ctr->m_shieldNum;
        if (excess <= 0) {
            ctr->m_shieldNum -= atk;
        } else {
            ctr->m_shieldNum = 0;
            hull = excess;
            crew = fleetnum::Trunc<int64_t>(w->sailorKiller * static_cast<double>(excess), "crew loss");
        }
    } else {
        // Close combat meets the armour, and the excess hits the crew first, with an hpKiller
        // share for the hull. Damage 100 against armour 30 costs 70 crew and, at hpKiller 0.5, 35
        // hull.
        const int64_t excess = atk - ctr->m_armorNum;
        if (excess <= 0) {
            ctr->m_armorNum -= atk;
            // Even armour that holds lets a share through to the crew: 40 damage at armorPierce
            // 0.25 costs 10 crew.
            crew = fleetnum::Trunc<int64_t>(w->armorPierce * static_cast<float>(atk), "armour pierce");
        } else {
            ctr->m_armorNum = 0;
            crew = excess;
            hull = fleetnum::Trunc<int64_t>(w->hpKiller * static_cast<double>(excess), "hull loss");
        }
    }
    // Called even when shield or armour took everything and both losses are 0.
    ctr->GetHurt(ourShip.get(), hull, crew, w->isLongAtk);
}

// The effect becomes a child of the shot, so the shot has to outlive it. Without a weapon, an
// effect name, a pool or a copy, the routine ends after one frame and leaves explodeDelay as it
// was.
eng::Coroutine BulletBase::Explode(eng::Ref<BattleShipController> target) {
    WeaponBase* w = mWeapon.get();
    ObjectPool* pool = ObjectPool::instance.get();
    if (!w || w->explodeEffect.empty() || !pool) {
        co_await eng::NextFrame{};
        co_return;
    }
    eng::GameObject* fx = pool->GetObjectForType(w->explodeEffect, transform());
    if (!fx) {
        co_await eng::NextFrame{};
        co_return;
    }
    if (BattleShipController* t = target.get()) fx->transform()->SetPosition(t->transform()->position());
    const float sx = transform()->localScale().x;
    // Cancels the shot's own scale, which the child inherits: at scale 2 and effectScale 1 the
    // local scale is 0.5. A zero scale is not divided by.
    const float s = sx != 0 ? effectScale / sx : effectScale;
    fx->transform()->SetLocalScale({s, s, s});
    eng::Animator* a = fx->GetComponent<eng::Animator>();
    if (!a) a = fx->GetComponentInChildren<eng::Animator>(true);
    float L = 0;
    if (a && !a->clips().empty() && a->clips().front()) L = 0.98f * a->clips().front()->length;
    // For a clip of 1 s the effect goes after 0.98 s and the shot no earlier than 0.99 s.
    explodeDelay = std::max(L, explodeDelay) + 0.01f;
    // Switches off renderers, not the object, so the child effect stays visible.
    if (hideSelfOnDamage) ShowSprites(false, "octopus4_6");
    eng::Ref<eng::GameObject> fxRef = fx;
    co_await eng::WaitForSeconds(L);
    if (eng::GameObject* g = fxRef.get()) eng::Object::Destroy(g);
}

void BulletBase::DestroySelf(float delay) {
    // A second hand-back would put the same copy into the pool's list twice, and two shots could
    // then share it.
    if (inDestroy || !gameObject() || !gameObject()->alive()) return;
    inDestroy = true;
    if (fromResource) {
        eng::Object::Destroy(gameObject(), delay);
        return;
    }
    // The pool may already be gone when the scene closes; the shot is then destroyed.
    if (ObjectPool* pool = ObjectPool::instance.get()) pool->PoolObject(gameObject(), delay);
    else eng::Object::Destroy(gameObject(), delay);
}

void BulletBase::ShowSprites(bool show, const char* child) {
    if (auto* r = GetComponent<eng::SpriteRenderer>()) r->SetEnabled(show);
    if (child)
        if (eng::GameObject* c = gameObject()->FindChild(child))
            if (auto* r = c->GetComponent<eng::SpriteRenderer>()) r->SetEnabled(show);
}

int64_t BulletBase::CalLongDamage(const BattleShipController& self, const BattleShipController& target) {
    const double g = static_cast<double>(target.m_guard);
    // Guard has diminishing returns: 700 halves the damage and 2100 leaves a quarter. The test
    // avoids dividing by zero at -700. With cannonUp 0.5, cannonDef 0.25, guard 700 and power
    // 1000, the result is 1.25 x 0.5 x 1000 = 625.
    const double share = g + 700 == 0 ? 0 : g / (g + 700);
    const double v = std::max(0.0, (self.cannonUp + 1 - target.cannonDef) * (1 - share) *
                                       static_cast<double>(self.m_longDistAtkPower));
    return fleetnum::Trunc<int64_t>(v, "long-range damage");
}

double BulletBase::CalShortDamageRaw(const BattleShipController& self, const BattleShipController& target) {
    // A ship with no crew maximum counts as having no crew at all; the floor of 1 below still
    // applies, unlike at long range, where damage can drop to 0.
    const double crew = self.m_maxSailorNum == 0
                            ? 0
                            : static_cast<double>(self.m_sailorNum) / static_cast<double>(self.m_maxSailorNum);
    return std::max(1.0, (self.fightUp + 1 - target.fightDef) * crew * static_cast<double>(self.m_shortDistAtkPower));
}

int64_t BulletBase::CalShortDamage(const BattleShipController& self, const BattleShipController& target) {
    return fleetnum::Trunc<int64_t>(CalShortDamageRaw(self, target), "melee damage");
}

// The side word may stand anywhere in the name and in any case, so ship objects must carry it for
// rays to find them.
bool BulletBase::PassesOpponentFilter(const eng::GameObject& obj, bool isPlayer) {
    return ContainsNoCase(obj.name, isPlayer ? "enemy" : "us");
}

std::vector<BattleShipController*> BulletBase::RayOpponents() const {
    return RayOpponents(transform()->position(), transform()->up());
}

std::vector<BattleShipController*> BulletBase::RayOpponents(eng::Vec3 origin, eng::Vec3 up) const {
    std::vector<BattleShipController*> out;
    WeaponBase* w = mWeapon.get();
    if (!w) return out;
    for (const eng::RaycastHit2D& hit : eng::Physics2D::RaycastAll({origin.x, origin.y}, {up.x, up.y}, 5000.0f)) {
        eng::Collider2D* col = hit.collider.get();
        eng::GameObject* obj = col ? col->gameObject() : nullptr;
        if (!obj || !PassesOpponentFilter(*obj, w->isPlayer)) continue;
        BattleShipController* c = BattleShipController::Of(obj);
        // One ship can be hit through several colliders; the search keeps it from being listed,
        // and so damaged, more than once. The order of the ray hits is kept.
        if (!c || std::find(out.begin(), out.end(), c) != out.end()) continue;
        out.push_back(c);
    }
    return out;
}

std::vector<BattleShipController*> BulletBase::OpponentList() const {
    std::vector<BattleShipController*> out;
    BattleSceneManager* m = Grid::battleSceneManager.get();
    BattleShipController* self = selfCtr.get();
    if (!m || !self) return out;
    // Any side other than the player's is given our ships as its opponents.
    const ShipArray& side = self->m_troopTypeId == TroopTypeName_TypeId::player ? m->enemyShips : m->ourShips;
    for (const auto& r : side)
        if (BattleShipController* c = BattleShipController::Of(r.get())) out.push_back(c);
    return out;
}
