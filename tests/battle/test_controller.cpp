// The ship's state machine, its movement and the weapon cool-down loop.
#include <cmath>

#include "battle/weapons/LaserOnShip.h"
#include "engine/time/Time.h"
#include "tests/battle/BattleFixture.h"

class ControllerTest : public BattleUnitTest {
protected:
    // Pixels to world units.
    static float Px(float px) { return px / 200.0f; }
    // Empties the slots, then fills them from 0 in the order given, which is the order the search
    // meets them in. The list must fit the ship's fixed number of slots.
    static void Opponents(BattleShipController* c, std::initializer_list<BattleShipController*> them) {
        c->opponentShips = {};
        size_t i = 0;
        for (BattleShipController* t : them) c->opponentShips[i++] = t->gameObject();
    }
};

TEST_F(ControllerTest, SearchTakesTheNearestAndTheFirstOfEquals) {
    BattleShipController* us = Ship("a", false, {0, 0});
    BattleShipController* first = Ship("b", true, {Px(300), 0});
    BattleShipController* second = Ship("c", true, {-Px(300), 0});
    BattleShipController* farther = Ship("d", true, {0, Px(400)});
    // The farther ship takes slot 0, so a search that simply took the first slot would fail. The
    // other two are both 300 px away, and the one in the earlier slot has to win.
    Opponents(us, {farther, first, second});
    us->m_state = ShipState::chase;
    us->SearchForTarget(false);
    EXPECT_EQ(us->m_targetShip.get(), first->gameObject());
    // Nothing found (every opponent gone from the water): the state and target stay.
    first->gameObject()->SetActive(false);
    second->gameObject()->SetActive(false);
    farther->gameObject()->SetActive(false);
    // The old target is cleared first, so that a search which wrongly picked an inactive ship
    // would show.
    us->m_targetShip.reset();
    us->SearchForTarget(false);
    EXPECT_FALSE(us->m_targetShip);
    EXPECT_EQ(us->m_state, ShipState::chase);
}

TEST_F(ControllerTest, MeleeOnlyShipSwitchesToANearerOpponentAShooterKeepsItsTarget) {
    for (bool canFire : {false, true}) {
        SCOPED_TRACE(canFire ? "can fire" : "melee only");
        BattleShipController* us = Ship("a", false, {0, 0});
        BattleShipController* far = Ship("far", true, {Px(100), 0});
        BattleShipController* near = Ship("near", true, {0, Px(150)});
        us->canShortDistAtk = true;
        us->canLongDistAtk = canFire;
        us->m_longDistAtkRange = 300;
        Opponents(us, {far, near});
        us->m_state = ShipState::chase;
        us->m_targetShip = far->gameObject();
        // The target is 100 px away and the other ship starts at 150, then moves to 50. A
        // melee-only ship now turns to it and boards, while a shooter already has its target
        // within 300 px and fires.
        near->transform()->SetPosition({0, Px(50), 0});
        us->UpdateAI();
        EXPECT_EQ(us->m_targetShip.get(), (canFire ? far : near)->gameObject());
        EXPECT_EQ(us->m_state, canFire ? ShipState::longDistAtk : ShipState::shortDistAtk);
        // The ships are removed at once, so the second round does not start among those of the
        // first.
        for (auto* c : {us, far, near}) eng::Object::DestroyImmediate(c->gameObject());
    }
}

TEST_F(ControllerTest, StayingShipNeverBoardsAndWithoutSpeedNeverMoves) {
    BattleShipController* us = Ship("a", false, {0, 0});
    BattleShipController* them = Ship("b", true, {0, Px(40)});
    us->canShortDistAtk = true;
    us->canStayAtk = true;
    us->m_speed = 0;
    Opponents(us, {them});
    // CanShortAtk takes the squared distance in pixels, so 40 px is passed as 1600. Melee is
    // allowed on this ship, yet canStayAtk overrules it, even at distance 0.
    EXPECT_FALSE(us->CanShortAtk(0));
    EXPECT_FALSE(us->CanShortAtk(40.0 * 40.0));
    us->m_state = ShipState::chase;
    us->m_targetShip = them->gameObject();
    Frames(1);
    // The opponent is 40 px away and set as target, so only the staying flag keeps the state from
    // turning to boarding. The zero speed keeps the position exactly equal.
    us->UpdateAI();
    EXPECT_EQ(us->m_state, ShipState::chase);
    EXPECT_EQ(us->transform()->position(), eng::Vec3(0, 0, 0));
}

TEST_F(ControllerTest, TortoiseStandsAndTigerClosesAtHalfSpeedWhileFiring) {
    BattleShipController* us = Ship("a", false, {0, 0});
    BattleShipController* them = Ship("b", true, {0, Px(250)});
    us->canLongDistAtk = true;
    us->m_longDistAtkRange = 300;
    us->m_speed = 120;
    Opponents(us, {them});
    // A frame has to run first to give deltaTime a value. The moves below are called by hand with
    // no frame between them, so they share the same dt.
    Frames(1);
    const float dt = eng::Time::deltaTime();
    MoveAI* move = us->gameObject()->GetComponent<MoveAI>();
    us->m_targetShip = them->gameObject();
    move->attackMovePattern = AttackMovePattern::stop;
    move->MoveTowardShip(true);
    EXPECT_EQ(us->transform()->position().y, 0);
    move->attackMovePattern = AttackMovePattern::slow;
    move->MoveTowardShip(true);
    // Speed is in pixels a second and 200 px make a unit, so a full step is 120 * dt / 200 and the
    // slow pattern halves it. At 1/60 s that is 0.005 units, then 0.01 more for the full step.
    EXPECT_NEAR(us->transform()->position().y, 120 * dt / 400, 1e-6);
    move->MoveTowardShip(false);  // chasing: full speed
    EXPECT_NEAR(us->transform()->position().y, 120 * dt / 400 + 120 * dt / 200, 1e-6);
}

TEST_F(ControllerTest, ShipOnItsTargetsSpotTakesNoStepAndStaysANumber) {
    BattleShipController* us = Ship("a", false, {1, 1});
    BattleShipController* them = Ship("b", true, {1, 1});
    us->m_speed = 120;
    us->m_targetShip = them->gameObject();
    Frames(1);
    // The direction to the target has length 0 here. Normalising it without a guard would divide
    // by zero and put NaN into the position.
    us->gameObject()->GetComponent<MoveAI>()->MoveTowardShip(false);
    const eng::Vec3 p = us->transform()->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_EQ(p, eng::Vec3(1, 1, 0));
}

TEST_F(ControllerTest, CloseHitRetargetsTheAttackerALongHitDoesNot) {
    for (bool longHit : {false, true}) {
        SCOPED_TRACE(longHit ? "long" : "close");
        BattleShipController* us = Ship("a", false, {0, 0});
        BattleShipController* near = Ship("near", true, {0, Px(200)});
        BattleShipController* attacker = Ship("attacker", true, {0, Px(600)});
        us->canShortDistAtk = true;
        Opponents(us, {near, attacker});
        us->m_state = ShipState::chase;
        us->m_targetShip = near->gameObject();
        // The hit costs 1 hull and 1 crew, too little to sink the ship. The attacker is 600 px
        // away against 200 for the current target, so only the memory of a close hit can make
        // UpdateAI prefer it.
        us->GetHurt(attacker->gameObject(), 1, 1, longHit);
        us->UpdateAI();
        EXPECT_EQ(us->m_targetShip.get(), (longHit ? near : attacker)->gameObject());
        for (auto* c : {us, near, attacker}) eng::Object::DestroyImmediate(c->gameObject());
    }
}

TEST_F(ControllerTest, CrewGoneSinksAWholeHullAndDyingIsFinal) {
    BattleShipController* us = Ship("a", false, {0, 0});
    BattleShipController* them = Ship("b", true, {0, 1});
    // The arguments after the attacker are hull loss and crew loss. Losing all 100 crew sinks the
    // ship although its hull is still at 1000.
    us->GetHurt(them->gameObject(), 0, 100, false);
    EXPECT_EQ(us->m_state, ShipState::dying);
    EXPECT_FALSE(us->alive);
    EXPECT_FALSE(us->gameObject()->activeSelf());
    EXPECT_EQ(us->m_hp, 1000);
    // A sunk ship takes no more damage, stun or timer.
    us->GetHurt(them->gameObject(), 500, 0, true);
    EXPECT_EQ(us->m_hp, 1000);
    us->ShowDizzinessAnim(us, 5);
    EXPECT_EQ(us->m_state, ShipState::dying);
    // Hull and crew never go below 0; a skill never raises them past the maximum.
    them->GetHurt(us->gameObject(), 5000, 0, true);
    EXPECT_EQ(them->m_hp, 0);
    BattleShipController* repaired = Ship("c", true, {0, 2});
    repaired->m_hp = 900;
    // A share of 0.3 overshoots from 900: even taken from the current hull it would give 1170, so
    // the cap has to hold it at 1000.
    repaired->DealHp(true, 0.3f);
    EXPECT_EQ(repaired->m_hp, 1000);
}

TEST_F(ControllerTest, StunFreezesTheCoolDownAndEndsInChase) {
    BattleShipController* us = Ship("a", false, {0, 0});
    BattleShipController* them = Ship("b", true, {0, Px(100)});
    auto* w = us->gameObject()->AddComponent<LaserOnShip>();
    Frames(1);  // the weapon starts
    // The fields are set after the weapon's first frame, so its start cannot overwrite them.
    w->fireInterval = 2;
    w->range = 300;
    w->fireCountDown = 1;
    us->m_state = ShipState::chase;
    us->ShowDizzinessAnim(us, 0.5f);
    ASSERT_EQ(us->m_state, ShipState::dizzy);
    Frames(12);  // 0.2 s stunned
    EXPECT_FLOAT_EQ(w->fireCountDown, 1);
    // Makes 42 frames, or 0.7 s in all. The stun ends after about 30 of them, and the cool-down
    // runs for the rest, from 1 to roughly 0.8.
    Frames(30);  // the stun ends at 0.5 s
    EXPECT_EQ(us->m_state, ShipState::chase);
    EXPECT_LT(w->fireCountDown, 1);
    (void)them;
}

TEST_F(ControllerTest, WeaponRangeTestAndFirstFrameFire) {
    BattleShipController* us = Ship("a", false, {0, 0});
    WeaponBase* w = Weapon(us, true);
    w->range = 300;
    us->m_state = ShipState::chase;
    // distToTarget is a squared pixel distance, and the edge of the range still counts as inside.
    us->distToTarget = 300.0 * 300.0;
    EXPECT_TRUE(w->CanFire());
    // A distance of 0 does not count as in range, although it is below 300 squared.
    us->distToTarget = 0;
    EXPECT_FALSE(w->CanFire());
    us->distToTarget = 100;
    us->m_state = ShipState::shortDistAtk;  // a gun is silent while boarding
    EXPECT_FALSE(w->CanFire());
    WeaponBase* sword = Weapon(us, false);
    sword->range = 80;
    // The state is still boarding and the squared distance 100 is well inside 80 squared, so the
    // ship's melee permission alone decides both results.
    us->canShortDistAtk = false;
    EXPECT_FALSE(sword->CanFire());
    us->canShortDistAtk = true;
    EXPECT_TRUE(sword->CanFire());
}

TEST_F(ControllerTest, ModulesAddShieldArmourAndSpeed) {
    BattleShipController* us = Ship("a", false, {0, 0});
    us->m_speed = 100;
    // Builds an item with its own configuration instead of a table row. A null stat leaves
    // e_status empty, as for the speed module, which works through its extra effect alone.
    auto item = [](const char* type, const char* stat, float value, float extra) {
        auto e = std::make_shared<Equip>();
        EquipConf conf;
        conf.id = std::string("test_") + type;
        conf.m_type = type;
        if (stat) conf.e_status[stat] = value;
        conf.extraeffectnum = extra;
        e->equipConf.emplace(conf);
        e->equipId = conf.id;
        return e;
    };
    // Shields add up: 100 + 50 is 150, and their extras 0.1 + 0.2 make 0.3. Armour gives 30, and
    // the speed module multiplies: 100 * 1.2 is 120.
    for (auto e : {item("6", "c_des", 100, 0.1f), item("6", "c_des", 50, 0.2f), item("7", "c_des", 30, 0.25f),
                   item("5", nullptr, 0, 1.2f)}) {
        WeaponBase* w = us->gameObject()->AddComponent<WeaponBase>();
        // The item must be in place before the next frame, in which the weapon starts and applies
        // it to the ship.
        w->equip = e;
    }
    Frames(1);
    EXPECT_EQ(us->m_shieldNum, 150);
    EXPECT_EQ(us->m_maxShieldNum, 150);
    EXPECT_NEAR(us->m_longAtkDownToTarget, 0.3f, 1e-6);
    EXPECT_EQ(us->m_armorNum, 30);
    EXPECT_EQ(us->m_speed, 120);
    // Modules only change the ship's record, so none of them may count as a weapon that shoots.
    for (WeaponBase* w : us->gameObject()->GetComponents<WeaponBase>()) EXPECT_FALSE(w->hasBullet);
}
