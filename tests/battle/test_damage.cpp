// The damage model: both formulas, shield and armour mitigation and the split onto hull and crew.
#include <cmath>

#include "battle/projectiles/SwordAttack.h"
#include "engine/physics/Collider2D.h"
#include "tests/battle/BattleFixture.h"

namespace {
struct SplitCase {
    const char* name;
    bool longAtk;
    int64_t atk, shield, armour;
    float longDown, shortDown, extraShield, armorPierce;
    double sailorKiller, hpKiller;
    int64_t wantHull, wantCrew, wantShield, wantArmour;
};
}  // namespace

class DamageTest : public BattleUnitTest {};

TEST_F(DamageTest, MitigationAndSplitOntoShieldArmourHullAndCrew) {
    const SplitCase cases[] = {
        // Long hits go through the shield to the hull and kill crew in proportion.
        {"shield 30", true, 100, 30, 0, 0.2f, 0, 0, 0, 0.5, 0, 50, 25, 0, 0},
        {"shield 200", true, 100, 200, 0, 0.2f, 0, 0, 0, 0.5, 0, 0, 0, 120, 0},
        {"laser burns the shield first", true, 300, 100, 0, 0, 0, 0.5f, 0, 0, 0, 300, 0, 0, 0},
        // Melee hits go through the armour to the crew and damage the hull in proportion.
        {"armour 150", false, 100, 0, 150, 0, 0, 0, 0.1f, 0, 0.5, 0, 10, 0, 50},
        {"armour 0", false, 100, 0, 0, 0, 0, 0, 0.1f, 0, 0.5, 50, 100, 0, 0},
        // A shield does not soften a melee hit, armour does not soften a long one.
        {"melee on a shield", false, 100, 80, 0, 0.5f, 0, 0, 0, 0, 1.0, 100, 100, 80, 0},
        {"long on armour", true, 100, 0, 60, 0, 0.5f, 0, 0, 0.1, 0, 100, 10, 0, 60},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        BattleShipController* us = Ship("a", false, {0, 0});
        BattleShipController* them = Ship("b", true, {0, 1});
        them->m_shieldNum = c.shield;
        them->m_armorNum = c.armour;
        them->m_longAtkDownToTarget = c.longDown;
        them->m_shortAtkDownToTarget = c.shortDown;
        WeaponBase* w = Weapon(us, c.longAtk);
        w->atk = static_cast<int32_t>(c.atk);
        w->extraShieldDmg = c.extraShield;
        w->armorPierce = c.armorPierce;
        w->sailorKiller = c.sailorKiller;
        w->hpKiller = c.hpKiller;
        BulletBase* b = Shot(us, them, w);
        b->DoDamage(b->CalDamageWithArmor(b->CalDamageWithShield(w->atk, them), them), them);
        EXPECT_EQ(them->m_maxHp - them->m_hp, c.wantHull);
        EXPECT_EQ(them->m_maxSailorNum - them->m_sailorNum, c.wantCrew);
        EXPECT_EQ(them->m_shieldNum, c.wantShield);
        EXPECT_EQ(them->m_armorNum, c.wantArmour);
        // The hurt ship remembers who hurt it and how.
        EXPECT_EQ(them->enemyAttackingMe.get(), us->gameObject());
        EXPECT_EQ(them->isLongAtkMe, c.longAtk);
        eng::Object::DestroyImmediate(us->gameObject());
        eng::Object::DestroyImmediate(them->gameObject());
        eng::Object::DestroyImmediate(b->gameObject());
    }
}

TEST_F(DamageTest, FormulasFloorAtZeroAndOneAndGuardHalves) {
    BattleShipController* us = Ship("a", false, {0, 0});
    BattleShipController* them = Ship("b", true, {0, 1});
    us->m_longDistAtkPower = 100;
    us->m_shortDistAtkPower = 100;
    us->cannonUp = 0;
    us->fightUp = 0;
    them->m_guard = 0;
    EXPECT_EQ(BulletBase::CalLongDamage(*us, *them), 100);
    them->m_guard = 700;
    EXPECT_EQ(BulletBase::CalLongDamage(*us, *them), 50);
    them->cannonDef = 3;  // more defence than the attacker's cannonUp + 1
    EXPECT_EQ(BulletBase::CalLongDamage(*us, *them), 0);
    // A guard of -700 would divide by zero: the guard's share is 0, the hit whole.
    them->cannonDef = 0;
    them->m_guard = -700;
    EXPECT_EQ(BulletBase::CalLongDamage(*us, *them), 100);
    // Melee scales with the crew share and never drops below 1.
    us->m_sailorNum = 50;
    EXPECT_EQ(BulletBase::CalShortDamage(*us, *them), 50);
    them->fightDef = 5;
    EXPECT_EQ(BulletBase::CalShortDamage(*us, *them), 1);
    them->fightDef = 0;
    us->m_maxSailorNum = 0;  // no crew to count: a share of 0, never NaN
    EXPECT_EQ(BulletBase::CalShortDamage(*us, *them), 1);
}

TEST_F(DamageTest, InvincibleTargetStillLosesShieldToExtraDestruction) {
    BattleShipController* us = Ship("a", false, {0, 0});
    BattleShipController* them = Ship("b", true, {0, 1});
    them->invincible = true;
    them->m_shieldNum = 100;
    WeaponBase* w = Weapon(us, true);
    w->extraShieldDmg = 0.5f;
    BulletBase* b = Shot(us, them, w);
    b->DoDamage(b->CalDamageWithArmor(b->CalDamageWithShield(60, them), them), them);
    EXPECT_EQ(them->m_shieldNum, 70);
    EXPECT_EQ(them->m_hp, 1000);
    EXPECT_EQ(them->m_sailorNum, 100);
}

TEST_F(DamageTest, BoostMultipliesExactlyTheNextSwordHit) {
    BattleShipController* us = Ship("a", false, {0, 0});
    BattleShipController* them = Ship("b", true, {0, 0.1f});
    us->m_shortDistAtkPower = 10;
    us->shortPowerUpOnce = 4;
    WeaponBase* w = Weapon(us, false);
    auto hit = [&] {
        eng::GameObject* go = eng::GameObject::Create("fight");
        auto* s = go->AddComponent<SwordAttack>();
        s->OnCreate();
        s->Attack(us->gameObject(), them->gameObject(), w);
        const int64_t before = them->m_sailorNum;
        s->Damage(them, false);
        return before - them->m_sailorNum;
    };
    EXPECT_EQ(hit(), 40);
    EXPECT_EQ(us->shortPowerUpOnce, 1);
    EXPECT_EQ(hit(), 10);
}

TEST_F(DamageTest, RayHitsOpponentShipsOnceAndSkipsRecordlessColliders) {
    BattleShipController* us = Ship("a", false, {0, 0});
    BattleShipController* near = Ship("near", true, {0, 2});
    BattleShipController* far = Ship("far", true, {0, 4});
    BattleShipController* friendly = Ship("mate", false, {0, 3});
    for (BattleShipController* c : {near, far, friendly})
        c->gameObject()->AddComponent<eng::CircleCollider2D>()->SetRadius(0.5f);
    // A collider child whose name passes the side filter but carries no battle record.
    eng::GameObject* child = eng::GameObject::Create("hull_enemy_part", far->gameObject());
    child->transform()->SetLocalPosition({0, 0.3f, 0});
    child->AddComponent<eng::CircleCollider2D>()->SetRadius(0.5f);
    WeaponBase* w = Weapon(us, true);
    BulletBase* saber = Shot(us, near, w);
    saber->transform()->SetPosition({0, 0, 0});  // its y axis points up the line of ships
    const std::vector<BattleShipController*> hit = saber->RayOpponents();
    ASSERT_EQ(hit.size(), 2u);
    EXPECT_EQ(hit[0], near);
    EXPECT_EQ(hit[1], far);
    EXPECT_TRUE(BulletBase::PassesOpponentFilter(*near->gameObject(), true));
    EXPECT_FALSE(BulletBase::PassesOpponentFilter(*near->gameObject(), false));
    EXPECT_TRUE(BulletBase::PassesOpponentFilter(*friendly->gameObject(), false));
}

TEST_F(DamageTest, ShotWithoutALiveTargetGoesBackAtOnceWithoutDamage) {
    BattleShipController* us = Ship("a", false, {0, 0});
    WeaponBase* w = Weapon(us, true);
    eng::GameObject* go = eng::GameObject::Create("Shell");
    auto* b = go->AddComponent<BulletBase>();
    b->OnCreate();
    b->Attack(us->gameObject(), nullptr, w);
    EXPECT_TRUE(b->inDestroy);
    EXPECT_FALSE(b->exploded);
}
