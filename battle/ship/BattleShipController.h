#pragma once
// One ship's battle record and state machine, on every ship of both sides: hull, crew, shield,
// armour, powers, ranges, cool-downs, speed, state and target. The scene fills the record; the
// weapons read it and hurt it through GetHurt; skills change powers, speeds and flags.
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "battle/ship/ShipState.h"
#include "data/rows/Enums.h"
#include "data/rows/fleet/Skill.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"

class BattleSceneManager;
class MoveAI;

using ShipArray = std::array<eng::Ref<eng::GameObject>, 18>;

class BattleShipController : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(BattleShipController)
public:
    std::string shipId;
    eng::Ref<eng::GameObject> m_targetShip;
    int64_t m_sailorNum = 0;
    int64_t m_maxSailorNum = 0;
    int64_t m_hp = 0;
    int64_t m_maxHp = 0;
    int64_t m_shieldNum = 0;
    int64_t m_maxShieldNum = 0;
    float m_longAtkDownToTarget = 0;
    float m_shortAtkDownToTarget = 0;
    int64_t m_armorNum = 0;
    int64_t m_maxArmorNum = 0;
    int64_t m_guard = 0;
    int32_t m_speed = 0;
    ShipState m_state = ShipState::enter;
    TroopTypeName_TypeId m_troopTypeId = TroopTypeName_TypeId::player;
    int32_t posIndex = 0;
    int32_t index = 0;
    int32_t m_orSpeed = 0;
    double m_viewRange = std::numeric_limits<double>::infinity();
    double fightDef = 0, cannonDef = 0, fightUp = 0, cannonUp = 0;
    float fightHpKper = 0;
    float shortPowerUpOnce = 1;
    bool canShortDistAtk = false, canLongDistAtk = false, canStayAtk = false;
    int64_t m_shortDistAtkPower = 0, m_longDistAtkPower = 0;
    double m_killPer = 0;
    int64_t m_orShortAtkPower = 0, m_orLongAtkPower = 0;
    int32_t m_shortDistAtkRange = 80, m_longDistAtkRange = 0;
    float m_longDistAtkCoolTime = 0, m_shortDistAtkCoolTime = 0.7f;
    eng::Ref<BattleSceneManager> battleSceneManager;
    bool alive = true;
    bool initDataDone = false;
    double distToTarget = 0;
    Formation formation = Formation::tiger;
    ShipArray opponentShips;
    eng::Ref<eng::GameObject> enemyAttackingMe;
    bool isLongAtkMe = false;
    eng::Ref<MoveAI> moveAI;
    std::string icon, namex;
    std::optional<Skill> skill;
    bool stopMove = false;
    bool invincible = false;

    void Start() override;
    void Update() override;

    void GetHurt(eng::GameObject* enemy, int64_t hpDamage, int64_t sailorDamage, bool isLongAtk);
    // The sinking test: true when the ship is (now) dying.
    bool Death();
    void ShowDizzinessAnim(BattleShipController* targetCtr, float dizzinessTime);
    void DealHp(bool isPositive, float per);
    void DealSailorNum(bool isPositive, float per);
    bool CanShortAtk(double shipDist) const;
    bool CanlongAtk(double shipDist) const;
    bool JudgeCanLongAttack(eng::GameObject* target) const;
    bool HasEnemyAttacking() const;
    double GetSqrMagnitudeFromShip(const eng::GameObject* ship) const;
    void SearchForTarget(bool isEnter);
    void UpdateAI();
    void ShowBlue(bool setTrue);
    static int GetSkillPoint(const Skill& skill);

    // The controller of a ship object, or none.
    static BattleShipController* Of(const eng::GameObject* ship);
    bool dying() const { return m_state == ShipState::dying; }

private:
    eng::Coroutine EndDizziness(float seconds, eng::Ref<eng::GameObject> effect);
};
