/*
 * Runs the firing cycle that the weapons share and turns an equipment row into weapon or ship
 * stats. StartStep links the ship and reads the equipment. Update then counts down and, once
 * CanFire agrees, calls FireEffect and after its delay Fire, which derived weapons build from
 * TakeShot and FreshBullet.
 */
#include "battle/weapons/WeaponBase.h"

#include <set>

#include "battle/BattleSceneManager.h"
#include "battle/pool/ObjectPool.h"
#include "battle/projectiles/BulletBase.h"
#include "battle/ship/BattleShipController.h"
#include "data/fleet/CheckedInt.h"
#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "shell/cache/AnimUtil.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(WeaponBase);

void WeaponBase::Start() {
    // A second run would apply a module twice: a shield of 100 with a c_des of 50 would end at
    // 200, not 150.
    if (started_) return;
    StartStep();
}

void WeaponBase::StartStep() {
    started_ = true;
    controller = GetComponent<BattleShipController>();
    isPlayer = controller && controller->m_troopTypeId == TroopTypeName_TypeId::player;
    if (!firePoint) firePoint = transform();
    // Comes last because it reads controller.
    InitEquips();
}

void WeaponBase::InitEquips() {
    if (!equip) return;
    const EquipConf* conf = equip->GetConf();
    BattleShipController* c = controller.get();
    if (!conf) {
        // The item's row is gone: this weapon never fires.
        tLog::LogError("WeaponBase: no \"equip\" row \"" + equip->equipId + "\"; that weapon stays silent", "");
        hasBullet = false;
        return;
    }
    const auto& st = conf->e_status;
    // The row holds milliseconds: 2500 gives 2.5 s. A missing key leaves the field alone, and an
    // interval of 0 keeps Update from firing.
    if (auto it = st.find("c_sp"); it != st.end()) fireInterval = it->second / 1000.0f;
    if (auto it = st.find("c_rog"); it != st.end()) range = it->second;
    if (auto it = st.find("c_atk"); it != st.end()) atk = fleetnum::Trunc<int32_t>(it->second, "equipment c_atk");
    int32_t defence = 0;
    if (auto it = st.find("c_des"); it != st.end()) defence = fleetnum::Trunc<int32_t>(it->second, "equipment c_des");
    const std::string& type = conf->m_type;
    if (type == "1") {
        extraShieldDmg = conf->extraeffectnum;
        explodeEffect = "Blast_3";
    } else if (type == "2") {
        extraArmorDmg = conf->extraeffectnum;
        explodeEffect = "Blast_1";
    } else if (type == "3") {
        explodeEffect = "Blast_3";
    } else if (type == "4") {
        armorPierce = conf->extraeffectnum;
        explodeEffect.clear();
    } else if (type == "5" && c) {
        // The number is a factor, not an addition: 1.5 on a speed of 40 gives 60.
        c->m_speed = fleetnum::Trunc<int32_t>(conf->extraeffectnum * static_cast<float>(c->m_speed), "speed module");
        hasBullet = false;
    } else if (type == "6" && c) {
        c->m_shieldNum += defence;
        // The maximum follows the raised value, so the added shield counts as full and further
        // modules stack on it.
        c->m_maxShieldNum = c->m_shieldNum;
        c->m_longAtkDownToTarget += conf->extraeffectnum;
        hasBullet = false;
    } else if (type == "7" && c) {
        c->m_armorNum += defence;
        c->m_maxArmorNum = c->m_armorNum;
        c->m_shortAtkDownToTarget += conf->extraeffectnum;
        hasBullet = false;
    }
}

void WeaponBase::Update() {
    BattleShipController* c = controller.get();
    // Returning before the countdown makes the cool-down stand still during a pause or while the
    // ship is dizzy.
    if (Grid::timePause || !hasBullet || fireInterval <= 0 || !c || c->m_state == ShipState::dizzy) return;
    if (fireCountDown > 0) {
        fireCountDown -= eng::Time::deltaTime();
        return;
    }
    if (!CanFire() || !c->m_targetShip) return;
    // Restarted before the effect, so the delay lies inside the interval: 2 s with a 0.5 s effect
    // still gives a shot about every 2 s.
    fireCountDown = fireInterval;
    const float delay = FireEffect();
    if (delay > 0) StartCoroutine(FireAfterEffect(delay));
    else Fire();
}

bool WeaponBase::CanFire() {
    BattleShipController* c = controller.get();
    if (!c) return false;
    if (isLongAtk ? c->m_state == ShipState::shortDistAtk : !c->canShortDistAtk) return false;
    const double r = range;
    // distToTarget is compared as a squared distance: a range of 3 reaches values up to 9. Zero or
    // less is refused.
    return c->distToTarget > 0 && c->distToTarget <= r * r;
}

eng::Coroutine WeaponBase::FireAfterEffect(float time) {
    co_await eng::WaitForSeconds(time);
    BattleShipController* c = controller.get();
    // Ship or target may have gone during the wait; the shot is then dropped and its cool-down
    // stays spent.
    if (gameObject() && alive() && c && c->m_targetShip) Fire();
}

eng::GameObject* WeaponBase::TakeShot(const std::string& key) {
    ObjectPool* pool = ObjectPool::instance.get();
    eng::GameObject* shot = pool ? pool->GetObjectForType(key, transform()->parent()) : nullptr;
    if (!shot) {
        // Shared by all weapons for the whole run, so a missing template does not fill the log at
        // every shot.
        static std::set<std::string> warned;
        if (warned.insert(key).second) tLog::LogError("WeaponBase: the pool has no \"" + key + "\"; the shot is skipped", "");
    }
    return shot;
}

void WeaponBase::RemoveBullets(eng::GameObject* shot) {
    // Looking up the base type finds projectiles of other kinds too, which would otherwise stay on
    // the reused object beside the new one.
    for (BulletBase* old : shot->GetComponents<BulletBase>()) eng::Object::Destroy(old);
}

float WeaponBase::PlayFireClip(eng::GameObject* animated, const std::string& clip, const std::string& trigger) {
    eng::Animator* a = animated ? animated->GetComponent<eng::Animator>() : nullptr;
    if (!a) return 0;
    auto c = AnimUtil::GetAnimationClip(a, clip);
    if (!c) return 0;
    a->SetTrigger(trigger);
    if (BattleSceneManager* m = Grid::battleSceneManager.get())
        m->StartCoroutine(m->HideFireEffect(a, 0.98f * c->length));
    // The full length goes back, so callers choose their own fraction as the delay.
    return c->length;
}
