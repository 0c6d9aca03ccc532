/*
 * Runs one ship's fight as a state machine. Update first settles whether the ship sinks, then
 * UpdateAI keeps or looks for a target, picks the state from its distance and asks MoveAI to move.
 * GetHurt feeds back into this by lowering hull and crew and remembering the attacker, which later
 * target choices take into account. Distances are passed around as squared battle pixels, so
 * ranges are squared before they are compared. The dying state is final: updates, hits and the end
 * of a stun all leave it alone.
 */
#include "battle/ship/BattleShipController.h"

#include <cmath>

#include "battle/BattleSceneManager.h"
#include "battle/pool/ObjectPool.h"
#include "battle/ship/MoveAI.h"
#include "battle/ui/HurtNumber.h"
#include "data/fleet/CheckedInt.h"
#include "data/player/UserData.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(BattleShipController);

const char* battle::StateName(ShipState s) {
    switch (s) {
        case ShipState::idle: return "idle";
        case ShipState::enter: return "enter";
        case ShipState::chase: return "chase";
        case ShipState::shortDistAtk: return "shortDistAtk";
        case ShipState::longDistAtk: return "longDistAtk";
        case ShipState::magicAtk: return "magicAtk";
        case ShipState::dying: return "dying";
        case ShipState::dizzy: return "dizzy";
    }
    // Reached when the value matches none of the enumerators, for instance after a cast from a
    // number.
    return "?";
}

namespace {
bool IsBigMonster(const std::string& id) {
    return id == "2150" || id == "2152" || id == "2154" || id == "2155" || id == "2156" || id == "2157";
}
}  // namespace

// Null is accepted, so callers can pass the result of a Ref's get() straight in.
BattleShipController* BattleShipController::Of(const eng::GameObject* ship) {
    return ship ? ship->GetComponent<BattleShipController>() : nullptr;
}

// Formation, side and scene manager must be filled in before this runs, as the move pattern and
// the opponent list are derived from them here.
void BattleShipController::Start() {
    moveAI = GetComponent<MoveAI>();
    if (MoveAI* m = moveAI.get())
        m->attackMovePattern = formation == Formation::tortoise ? AttackMovePattern::stop : AttackMovePattern::slow;
    if (BattleSceneManager* mgr = battleSceneManager.get())
        opponentShips = m_troopTypeId == TroopTypeName_TypeId::player ? mgr->enemyShips : mgr->ourShips;
}

void BattleShipController::Update() {
    BattleSceneManager* mgr = battleSceneManager.get();
    if (!initDataDone || !mgr || !mgr->initDataDone || Grid::timePause || m_state == ShipState::dying) return;
    // Needed besides the call in GetHurt: DealHp and DealSailorNum change the numbers without
    // testing for sinking, so their effect is noticed here.
    if (Death()) return;
    UpdateAI();
}

bool BattleShipController::Death() {
    if (m_state == ShipState::dying) return true;
    // Both are needed to stay afloat: a ship with 500 hull and no crew sinks.
    if (m_sailorNum >= 1 && m_hp > 0) return false;
    m_state = ShipState::dying;
    alive = false;
    gameObject()->SetActive(false);
    return true;
}

double BattleShipController::GetSqrMagnitudeFromShip(const eng::GameObject* ship) const {
    // Infinity fails the range comparisons, so a missing ship counts as out of reach without a
    // separate test.
    if (!ship) return std::numeric_limits<double>::infinity();
    const eng::Vec3 a = transform()->position(), b = ship->transform()->position();
    const double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y,
                 dz = static_cast<double>(a.z) - b.z;
    // The ratio is applied twice because the sum is squared: 3 units across and 4 up are 5 units,
    // or 1000 px, and give 1000000.
    return (dx * dx + dy * dy + dz * dz) * battle::kPixelRatio * battle::kPixelRatio;
}

bool BattleShipController::CanShortAtk(double d) const {
    // Widened to double before squaring, which keeps a large range from overflowing int32. The
    // default of 80 px allows a squared distance up to 6400, or 0.4 world units.
    const double r = m_shortDistAtkRange;
    return d <= r * r && !canStayAtk;
}

bool BattleShipController::CanlongAtk(double d) const {
    const double r = m_longDistAtkRange;
    return d <= r * r && canLongDistAtk;
}

// Stricter than CanlongAtk: it also refuses while the ship is in melee, and it measures the
// distance itself instead of taking one.
bool BattleShipController::JudgeCanLongAttack(eng::GameObject* target) const {
    const double r = m_longDistAtkRange;
    return canLongDistAtk && m_state != ShipState::shortDistAtk && GetSqrMagnitudeFromShip(target) <= r * r;
}

bool BattleShipController::HasEnemyAttacking() const {
    BattleShipController* a = Of(enemyAttackingMe.get());
    return a && !a->dying();
}

// Picks the nearest active opponent, then decides in a fixed order: melee with it, an answer to
// whoever is attacking, long range, and finally sailing on or chasing.
void BattleShipController::SearchForTarget(bool isEnter) {
    eng::GameObject* best = nullptr;
    double bestD = std::numeric_limits<double>::infinity();
    for (const auto& ref : opponentShips) {
        eng::GameObject* ship = ref.get();
        if (!ship || !ship->activeInHierarchy()) continue;
        const double d = GetSqrMagnitudeFromShip(ship);
        // The strict comparison keeps the earlier ship in the list when two are equally far away.
        if (d < bestD && d < m_viewRange) {
            best = ship;
            bestD = d;
        }
    }
    // With nobody found, the state, target and distance stay as they were.
    if (!best) return;
    m_targetShip = best;
    distToTarget = bestD;
    const double shortR = m_shortDistAtkRange, longR = m_longDistAtkRange;
    if (canShortDistAtk && bestD <= shortR * shortR) {
        m_state = ShipState::shortDistAtk;
        return;
    }
    if (HasEnemyAttacking()) {
        // A melee attacker takes precedence over the nearest ship, even when it is not yet within
        // reach.
        if (!isLongAtkMe) {
            m_state = ShipState::shortDistAtk;
            m_targetShip = enemyAttackingMe;
            return;
        }
        // Under long-range fire the nearest ship is tried first and the attacker second; if
        // neither can be shot at, control falls through to movement.
        if (JudgeCanLongAttack(best)) {
            m_state = ShipState::longDistAtk;
            return;
        }
        if (JudgeCanLongAttack(enemyAttackingMe.get())) {
            m_state = ShipState::longDistAtk;
            m_targetShip = enemyAttackingMe;
            return;
        }
    } else if (canLongDistAtk && bestD <= longR * longR) {
        m_state = ShipState::longDistAtk;
        return;
    }
    MoveAI* m = moveAI.get();
    // While the stage point is not reached the state remains enter, so UpdateAI comes back here
    // next frame. Opponents in range were handled above, which means a fight can cut the entry
    // short.
    if (isEnter && m && m->MoveTowardLoaction()) return;
    m_state = ShipState::chase;
}

void BattleShipController::UpdateAI() {
    eng::GameObject* target = m_targetShip.get();
    if (target && !target->activeInHierarchy()) {
        m_targetShip.reset();
        target = nullptr;
    }
    if (target) distToTarget = GetSqrMagnitudeFromShip(target);
    // A stunned ship keeps its distance figure current but decides nothing until EndDizziness
    // changes the state.
    if (m_state == ShipState::dizzy) return;
    if (m_state == ShipState::enter) {
        SearchForTarget(true);
        return;
    }
    if (HasEnemyAttacking() && !isLongAtkMe) m_targetShip = enemyAttackingMe;
    if (!m_targetShip.get()) {
        SearchForTarget(false);
    } else if (canShortDistAtk && !canLongDistAtk && !CanShortAtk(GetSqrMagnitudeFromShip(m_targetShip.get()))) {
        // A melee-only ship whose target is out of reach searches again each update, so it can
        // turn to a nearer opponent; a ship with long-range attack keeps its target.
        SearchForTarget(false);
    }
    // Read again because the search may have replaced it. The state the search chose is then
    // settled anew from the distance.
    target = m_targetShip.get();
    if (!target) return;
    distToTarget = GetSqrMagnitudeFromShip(target);
    if (CanShortAtk(distToTarget)) {
        m_state = ShipState::shortDistAtk;
        return;
    }
    m_state = CanlongAtk(distToTarget) ? ShipState::longDistAtk : ShipState::chase;
    if (MoveAI* m = moveAI.get()) m->MoveTowardShip(m_state == ShipState::longDistAtk);
}

void BattleShipController::GetHurt(eng::GameObject* enemy, int64_t hpDamage, int64_t sailorDamage, bool isLongAtk) {
    if (m_state == ShipState::dying) return;
    // Only an attacker from the other side is remembered for targeting; the damage below applies
    // whoever caused it.
    if (BattleShipController* a = Of(enemy); a && a->m_troopTypeId != m_troopTypeId) {
        enemyAttackingMe = enemy;
        isLongAtkMe = isLongAtk;
    }
    // Worked out once so the messages are not built at all when the log level would not want them.
    const bool detail = tLog::LogLv >= 3;
    if (hpDamage > 0) {
        if (detail)
            tLog::Log("根据公式计算数值，进行实际船只耐久减少，船只原本耐久为：" + std::to_string(m_hp) +
                          "，减少数值：" + std::to_string(hpDamage),
                      "", 3);
        // Held at zero: 100 hull minus 130 damage leaves 0, not -30.
        m_hp = std::max<int64_t>(0, m_hp - hpDamage);
        if (detail) tLog::Log("减少后的船只耐久为：" + std::to_string(m_hp), "", 3);
        HurtNumber::Show(static_cast<float>(hpDamage), transform()->position(), true);
    }
    if (sailorDamage > 0) {
        if (detail)
            tLog::Log("根据公式计算数值，进行实际水手数量减少，船只原本水手数量为：" + std::to_string(m_sailorNum) +
                          "，减少数值：" + std::to_string(sailorDamage),
                      "", 3);
        m_sailorNum = std::max<int64_t>(0, m_sailorNum - sailorDamage);
        if (detail) tLog::Log("减少后的水手数量为：" + std::to_string(m_sailorNum), "", 3);
    }
    // Sinking takes effect at once, so a caller looping over ships already sees this one as dying.
    Death();
}

void BattleShipController::ShowDizzinessAnim(BattleShipController* targetCtr, float dizzinessTime) {
    if (!targetCtr || targetCtr->dying()) return;
    targetCtr->m_state = ShipState::dizzy;
    eng::Ref<eng::GameObject> effect;
    if (ObjectPool* pool = ObjectPool::instance.get()) {
        eng::GameObject* ship = targetCtr->gameObject();
        eng::Transform* parent = ship->transform()->parent();
        if (eng::GameObject* fx = pool->GetObjectForType("Blast_5", parent)) {
            eng::GameObject* bars = ship->FindDeep("TheBlood(Clone)");
            fx->transform()->SetPosition(bars ? bars->transform()->position() : ship->transform()->position());
            fx->SetParent(ship, true);
            if (IsBigMonster(targetCtr->shipId)) fx->transform()->SetLocalScale({2.5f, 2.5f, 1});
            // Stays empty when there is no pool or effect; the stun still runs and ends in the
            // same way.
            effect = fx;
        }
    }
    // The timer runs on the stunned ship: if it sinks first, the timer goes with it.
    targetCtr->StartCoroutine(targetCtr->EndDizziness(dizzinessTime, effect));
}

// The parameters are taken by value because the body continues after the caller has returned, and
// references could be dangling by then.
eng::Coroutine BattleShipController::EndDizziness(float seconds, eng::Ref<eng::GameObject> effect) {
    co_await eng::WaitForSeconds(seconds);
    // Without this, the chase state below would bring a sunk ship back into the state machine.
    if (m_state == ShipState::dying) co_return;
    m_state = ShipState::chase;
    if (ObjectPool* pool = ObjectPool::instance.get())
        if (eng::GameObject* fx = effect.get()) pool->PoolObject(fx, 0);
}

void BattleShipController::DealHp(bool isPositive, float per) {
    // A share of the maximum, not of what is left: at a maximum of 1000, 0.25 is 250, so healing
    // from 900 stops at 1000 and a loss from 200 stops at 0.
    const int32_t amount = fleetnum::Trunc<int32_t>(static_cast<double>(static_cast<float>(m_maxHp) * per), "DealHp");
    m_hp = isPositive ? std::min(m_maxHp, m_hp + amount) : std::max<int64_t>(0, m_hp - amount);
}

void BattleShipController::DealSailorNum(bool isPositive, float per) {
    const int32_t amount =
        fleetnum::Trunc<int32_t>(static_cast<double>(static_cast<float>(m_maxSailorNum) * per), "DealSailorNum");
    // Fractions of a sailor are cut off: a maximum of 90 at 0.25 is 22.5 and moves 22.
    m_sailorNum = isPositive ? std::min(m_maxSailorNum, m_sailorNum + amount) : std::max<int64_t>(0, m_sailorNum - amount);
}

void BattleShipController::ShowBlue(bool setTrue) {
    if (eng::GameObject* bars = gameObject()->FindDeep("TheBlood(Clone)"))
        if (eng::GameObject* blue = bars->FindDeep("blue_show")) blue->SetActive(setTrue);
}

int BattleShipController::GetSkillPoint(const Skill& skill) {
    if (!Grid::userData) return skill.point;
    // The price shown on a button and the amount charged both come from here, so they agree. With
    // the licence a skill of 60 costs 40.
    return Grid::userData->backpack.HasLicence("treasure_2") ? skill.point - 20 : skill.point;
}
