// The skill weapons (beam, light ball, fan, tornado, cyclone) and the sea monsters' weapons.
#include <cmath>
#include <set>

#include "battle/projectiles/CannonParticleAttack.h"
#include "battle/projectiles/IceAttack.h"
#include "battle/projectiles/LightBallAttack.h"
#include "battle/projectiles/MachoTornadoAttack.h"
#include "battle/projectiles/SectorCannonAttack.h"
#include "battle/projectiles/TornadoAttack.h"
#include "battle/weapons/monster/CarpKingOnShip.h"
#include "battle/weapons/monster/DragonAtkOnShip.h"
#include "battle/weapons/monster/DragonTornadoOnShip.h"
#include "battle/weapons/monster/MonsterParts.h"
#include "battle/weapons/monster/PufferAtkOnShip.h"
#include "battle/weapons/skill/CannonParticleOnShip.h"
#include "battle/weapons/skill/LightBallOnShip.h"
#include "battle/weapons/skill/MachoTornadoOnShip.h"
#include "battle/weapons/skill/TornadoOnShip.h"
#include "engine/anim/Animator.h"
#include "engine/time/Random.h"
#include "tests/battle/SkillFixture.h"

namespace {
// Converts radians to degrees, so the tests can state directions as plain angles.
constexpr double kDeg = 180.0 / 3.14159265358979323846;
// Gives the direction of a flat vector in degrees, counterclockwise from +x, in [-180, 180]:
// straight up is 90 and straight down is -90. Differences between two headings can therefore jump
// by 360 and need wrapping where they may cross the left-hand axis.
double Heading(eng::Vec3 d) { return std::atan2(static_cast<double>(d.y), static_cast<double>(d.x)) * kDeg; }
}  // namespace

class SkillWeapons : public SkillField {};

TEST_F(SkillWeapons, BeamPulsesOnEveryOpponentOfItsRayWhileItsShipHoldsStill) {
    BattleShipController* us = Add("a", false, {0, 0});
    us->m_longDistAtkPower = 100;
    BattleShipController* near = Add("b", true, {0, 2});
    BattleShipController* mid = Add("c", true, {0, 4});
    // Standing 0.3 to the side of the line through the target, this ship checks that the beam has
    // width and reaches past the ship it was aimed at.
    BattleShipController* far = Add("d", true, {0.3f, 7});
    BattleShipController* aside = Add("e", true, {5, 4});
    // This ship of the firing side lies on the ray between two opponents, so the beam has to pass
    // over it without harm and still strike the one behind it.
    BattleShipController* friendOnRay = Add("f", false, {0, 5.5f});
    us->m_targetShip = near->gameObject();
    us->gameObject()->AddComponent<CannonParticleOnShip>()->CannonParticleFire();
    // The hold must be in force as soon as the fire call returns, before a frame has run.
    EXPECT_TRUE(us->stopMove);
    Frames(65);  // just past 1 s: pulses at 0.5 and 1.0
    // Cannon power 100 gives 120 per pulse, a factor of 1.2, and distance along the ray makes no
    // difference.
    for (BattleShipController* c : {near, mid, far}) EXPECT_EQ(Lost(c), 2 * 120) << c->gameObject()->name;
    EXPECT_EQ(Lost(aside), 0);
    EXPECT_EQ(Lost(friendOnRay), 0);
    // With the 65 frames before, this makes 185 frames, a little over 3 s, which leaves about half
    // a second after the last pulse for the clean-up.
    Frames(2 * 60);
    // Five pulses (0.5 to 2.5 s), then the beam and its one-shot weapon are gone and the ship sails on.
    EXPECT_EQ(Lost(near), 5 * 120);
    EXPECT_FALSE(us->stopMove);
    EXPECT_FALSE(us->GetComponent<CannonParticleOnShip>());
}

TEST_F(SkillWeapons, BigBeamHitsAShipUnderTwoRaysOncePerPulseAndTestBattlesLendItPower) {
    BattleShipController* us = Add("a", false, {0, 0});
    // The small sideways offset places the ship where two of the wide beam's rays cover it.
    BattleShipController* wide = Add("b", true, {0.25f, 4});
    us->m_targetShip = wide->gameObject();
    BattleSceneInitData::testFlag = true;  // no cannon power: a test battle's beam still bites
    us->gameObject()->AddComponent<CannonParticleOnShip>()->BigCannonParticleFire();
    // Half a second is 30 frames, so exactly one pulse has come.
    Frames(31);
    // The one pulse costs 500 in total; harm counted per ray would show as 1000 here.
    EXPECT_EQ(Lost(wide), 500);
}

TEST_F(SkillWeapons, OneShotWeaponWithoutTargetFiresNothingAndGoes) {
    BattleShipController* us = Add("a", false, {0, 0});
    auto* w = us->gameObject()->AddComponent<CannonParticleOnShip>();
    w->CannonParticleFire();
    // No fire call follows, because the light ball weapon starts by itself once it is added; the
    // beam weapon needs its explicit call.
    us->gameObject()->AddComponent<LightBallOnShip>();
    Frames(2);
    EXPECT_FALSE(us->GetComponent<CannonParticleOnShip>());
    EXPECT_FALSE(us->GetComponent<LightBallOnShip>());
    // A beam that finds no target must not leave its ship held, since no beam would ever end to
    // release it.
    EXPECT_FALSE(us->stopMove);
}

TEST_F(SkillWeapons, LightBallPulsesAtOnceThenSwaysAcrossItsAimUntilOffScreen) {
    camera->orthographicSize = 40;  // the aim point, 30 units out, lies inside the view
    BattleShipController* us = Add("a", false, {0, 0});
    us->m_longDistAtkPower = 100;
    // One unit from the firing ship, this opponent is in reach of the ball only while the ball is
    // still close to its start, which makes it the witness for the first pulse.
    BattleShipController* beside = Add("b", true, {1.0f, 0});
    BattleShipController* target = Add("c", true, {0, 10});
    us->m_targetShip = target->gameObject();
    us->gameObject()->AddComponent<LightBallOnShip>();
    Frames(2);
    // The first pulse comes on the ball's first frame, 0.8 of the cannon formula.
    EXPECT_EQ(Lost(beside), 80);
    // The ball is looked up by its prefab name with the suffix that instantiation adds, as the
    // weapon is not asked for it.
    eng::GameObject* ball = eng::GameObject::Find("Balllightning(Clone)");
    ASSERT_TRUE(ball);
    // The flight to the aim point takes 15 s, so 20 s leaves 5 s in which the ball must already be
    // swaying rather than still arriving.
    Frames(60 * 20);  // 30 units at 2 units a second, then some
    std::set<int> sides;
    // Half a second is sampled frame by frame. The set keeps one entry for each side of y = 30, so
    // a ball that came to rest on the aim point would leave only one entry and fail.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        const float y = ball->transform()->position().y;
        EXPECT_NEAR(y, 30.0f, 0.2f);
        sides.insert(y >= 30.0f ? 1 : -1);
    }
    EXPECT_EQ(sides.size(), 2u) << "the ball steps back and forth across its aim point";
    // Narrowing the view to 14 puts the ball, at about y = 30, outside it without moving the ball.
    camera->orthographicSize = 14;
    Frames(40);
    EXPECT_FALSE(us->GetComponent<LightBallOnShip>()) << "off the screen the ball ends, and its weapon with it";
}

TEST_F(SkillWeapons, TornadosSetOffThirtyEightDegreesApartAndTurnAtMostFortyDegrees) {
    BattleShipController* us = Add("a", false, {0, 0});
    BattleShipController* target = Add("b", true, {0, 8});
    us->m_targetShip = target->gameObject();
    auto* w = us->gameObject()->AddComponent<TornadoOnShip>();
    std::vector<TornadoAttack*> storms;
    // Each pass fires one storm and adds only the one not yet listed. The vector thus follows the
    // firing order 0, 38, -38 whatever order All returns, and the index checks below depend on
    // that.
    for (float a : {0.0f, 38.0f, -38.0f}) {
        w->SkillFire(a);
        for (TornadoAttack* t : All<TornadoAttack>())
            if (std::find(storms.begin(), storms.end(), t) == storms.end()) storms.push_back(t);
    }
    ASSERT_EQ(storms.size(), 3u);
    // The ship stands at the origin, so an end position can be read directly as a direction: the
    // three headings are 90, 52 and 128 degrees.
    const double h0 = Heading(storms[0]->endPosition), h1 = Heading(storms[1]->endPosition),
                 h2 = Heading(storms[2]->endPosition);
    EXPECT_NEAR(h0, 90, 1e-3);
    EXPECT_NEAR(h0 - h1, 38, 1e-3) << "clockwise";
    EXPECT_NEAR(h2 - h0, 38, 1e-3);
    EXPECT_NEAR(std::hypot(storms[0]->endPosition.x, storms[0]->endPosition.y), 2.5, 1e-4);
    // Each new leg is 2.5 units, turned by a whole number of degrees in [-40, 39].
    std::set<int> turns;
    // There are 80 possible whole-degree turns, and 400 draws give both ends of the range a good
    // chance to appear. No frame runs in between, so the storm stays where it is and only its end
    // position changes.
    for (int i = 0; i < 400; ++i) {
        const eng::Vec3 p = storms[0]->transform()->position(), before = storms[0]->endPosition - p;
        storms[0]->ChangeOrientation();
        const eng::Vec3 after = storms[0]->endPosition - p;
        // Old heading minus new heading makes a clockwise turn positive, matching the sign of the
        // angle given to SkillFire.
        double turn = Heading(before) - Heading(after);
        // Undoes the jump at the left-hand axis: from -170 to 170 the raw difference is -340,
        // which becomes a clockwise turn of 20.
        if (turn > 180) turn -= 360;
        if (turn < -180) turn += 360;
        EXPECT_NEAR(std::hypot(after.x, after.y), 2.5, 1e-3);
        // Rounding removes the float error, so that equal turns fall on one entry of the set.
        turns.insert(static_cast<int>(std::lround(turn)));
    }
    // The set is sorted, so its first and last entries are the smallest and largest turn seen.
    EXPECT_EQ(*turns.begin(), -40);
    EXPECT_EQ(*turns.rbegin(), 39);
}

TEST_F(SkillWeapons, TornadoKillsCrewOnlyEveryHalfSecondAndSkipsSunkShips) {
    BattleShipController* us = Add("a", false, {0, 0});
    us->m_shortDistAtkPower = 50;
    BattleShipController* them = Add("b", true, {0, 0.3f});
    BattleShipController* sunk = Add("c", true, {0.2f, 0});
    // Only the state is changed and the crew is left aboard, so a storm that ignored the state
    // would show up as lost sailors.
    sunk->m_state = ShipState::dying;
    us->m_targetShip = them->gameObject();
    auto* w = us->gameObject()->AddComponent<TornadoOnShip>();
    w->SkillFire(0);
    auto* t = One<TornadoAttack>();
    ASSERT_TRUE(t);
    // A moving storm could leave the ships before its first pulse; at speed 0 both stay within its
    // reach.
    t->m_speed = 0;  // held in place
    // 31 frames take the storm just past its first half second and well short of the second pulse.
    Frames(31);
    // 0.8 of the melee formula, through armour into crew; the hull loses nothing.
    EXPECT_EQ(them->m_maxSailorNum - them->m_sailorNum, 40);
    EXPECT_EQ(Lost(them), 0);
    EXPECT_EQ(sunk->m_sailorNum, sunk->m_maxSailorNum);
}

TEST_F(SkillWeapons, CyclonePulsesFourTimesOnItsShipAndTheBigOneReachesTwiceAsFar) {
    BattleShipController* us = Add("a", false, {0, 0});
    us->m_shortDistAtkPower = 10;
    us->m_sailorNum = us->m_maxSailorNum = 100;
    BattleShipController* them = Add("b", true, {0, 0.5f});
    // A crew of 1000 is far above the 60 sailors lost in all, so the count cannot be cut short by
    // an empty ship.
    them->m_sailorNum = them->m_maxSailorNum = 1000;
    us->m_targetShip = them->gameObject();
    auto* w = us->gameObject()->AddComponent<MachoTornadoOnShip>();
    w->SkillFire();
    auto* storm = One<MachoTornadoAttack>();
    ASSERT_TRUE(storm);
    // As a child of the ship, the storm is carried along when the ship moves.
    EXPECT_EQ(storm->transform()->parent(), us->transform());
    const double reach = storm->m_attackRange;
    // The storm is destroyed during the frames that follow. The reference turns false when that
    // happens, while the raw pointer would dangle; this is also why its reach is copied
    // beforehand.
    eng::Ref<MachoTornadoAttack> ref = storm;
    Frames(3 * 60);
    // At about 0.2, 0.7, 1.2 and 1.7 s, 1.5 times the melee formula; then it is gone.
    EXPECT_EQ(them->m_maxSailorNum - them->m_sailorNum, 4 * 15);
    EXPECT_FALSE(ref);
    w->BigSkillFire();
    MachoTornadoAttack* big = nullptr;
    // A storm already marked for destruction may still be listed, so it is passed over in favour
    // of the new one.
    for (auto* m : All<MachoTornadoAttack>())
        if (!m->inDestroy) big = m;
    ASSERT_TRUE(big);
    EXPECT_DOUBLE_EQ(big->m_attackRange, 2 * reach);
    EXPECT_FLOAT_EQ(big->transform()->position().y, 2.0f);
}

TEST_F(SkillWeapons, FanShellsSpreadBySideAndStrikeOnlyTheEarlierListedOpponent) {
    BattleShipController* us = Add("a", false, {0, 0});
    us->m_longDistAtkPower = 100;
    BattleShipController* first = Add("b", true, {0, 0.2f});
    BattleShipController* second = Add("c", true, {0.1f, 0});
    BattleShipController* foe = Add("d", true, {0, -9});
    foe->m_troopTypeId = TroopTypeName_TypeId::enemy;
    struct Case {
        bool player;
        int k;
        double heading;
    };
    // In all four cases the heading is 45 minus the angle. Player shell 0 has angle -20 and flies
    // at 65, player shell 4 has 0 and flies at 45; enemy shell 0 has 160 and flies at -115, enemy
    // shell 4 has 180 and flies at -135.
    for (const Case& c : {Case{true, 0, 65}, Case{true, 4, 45}, Case{false, 0, -115}, Case{false, 4, -135}}) {
        eng::GameObject* go = eng::GameObject::Create("Shell");
        auto* s = go->AddComponent<SectorCannonAttack>();
        s->angle = c.player ? 5 * c.k - 20 : 5 * c.k + 160;
        s->GeTarget();
        EXPECT_NEAR(Heading(s->endPosition), c.heading, 1e-3) << c.player << " " << c.k;
        EXPECT_NEAR(std::hypot(s->endPosition.x, s->endPosition.y), 30, 1e-3);
        // Immediate destruction keeps the aiming shells out of the strike tested below.
        eng::Object::DestroyImmediate(go);
    }
    eng::GameObject* go = eng::GameObject::Create("Shell");
    auto* s = go->AddComponent<SectorCannonAttack>();
    // No weapon launched this shell, so its owner, ship, weapon data and side are filled in by
    // hand before it may cause harm.
    s->selfCtr = us;
    s->ourShip = us->gameObject();
    s->mWeapon = Weapon(us, true);
    s->SetEnemy(true);
    s->CauseHarm();
    EXPECT_EQ(Lost(first), 100);
    // The second ship is the nearer one, 0.1 against 0.2 units, and still takes nothing: list
    // order decides, not distance, and one shell strikes one ship.
    EXPECT_EQ(Lost(second), 0);
    // A shell that has struck stops, so it does not fly on to the next ship.
    EXPECT_TRUE(s->stopMove);
}

class MonsterWeapons : public SkillField {};

TEST_F(MonsterWeapons, VolleyOfFourAtOneOpponentAndAtSix) {
    BattleShipController* puffer = Add("2154_2b(Clone)", true, {0, 0});
    auto* w = puffer->gameObject()->AddComponent<WeaponBase>();
    // The volley reads the firing side from the controller, which is set here because no frame has
    // run.
    w->controller = puffer;
    BattleShipController* only = Add("a", false, {0, -5});
    std::vector<BattleShipController*> at = monster::Volley(*w, 4);
    // With a single opponent all four shots go to it; the volley is not shortened.
    EXPECT_EQ(at, std::vector<BattleShipController*>(4, only));
    // Five more ships make six living opponents for four shots, so no ship needs to be hit twice.
    for (int i = 0; i < 5; ++i) Add("b" + std::to_string(i), false, {static_cast<float>(i), -5});
    BattleShipController* sunk = Add("sunk", false, {9, -5});
    sunk->alive = false;
    // The volley is repeated so that a duplicate or a sunk target that turns up only in some draws
    // is caught.
    for (int round = 0; round < 20; ++round) {
        at = monster::Volley(*w, 4);
        ASSERT_EQ(at.size(), 4u);
        EXPECT_EQ(std::set<BattleShipController*>(at.begin(), at.end()).size(), 4u) << "one shot each";
        EXPECT_EQ(std::count(at.begin(), at.end(), sunk), 0);
    }
    // Three opponents, five shots: each gets one, two get a second.
    for (int i = 3; i < 7; ++i) BattleShipController::Of(manager->ourShips[static_cast<size_t>(i)].get())->alive = false;
    // Slots 3 to 6 are out by now, the already sunk ship among them, which leaves the first
    // opponent and the first two of the added ones.
    at = monster::Volley(*w, 5);
    EXPECT_EQ(at.size(), 5u);
    // The first three entries must differ: every opponent gets its first shot before anyone gets a
    // second.
    EXPECT_EQ(std::set<BattleShipController*>(at.begin(), at.begin() + 3).size(), 3u);
}

TEST_F(MonsterWeapons, PufferIceCyclesItsFirePointsAndTheBulgeSide) {
    eng::GameObject* go = eng::Resources::Instantiate("Prefabs/battle/2154_2b");
    ASSERT_TRUE(go);
    go->name += "_enemy_0";
    auto* puffer = go->AddComponent<BattleShipController>();
    puffer->m_troopTypeId = TroopTypeName_TypeId::enemy;
    puffer->shipId = "2154";
    // The puffer was built from its prefab and not by the fixture's Add, so it has to be entered
    // in the enemy list by hand.
    manager->enemyShips[0] = go;
    BattleShipController* target = Add("a", false, {0, -6});
    puffer->m_targetShip = target->gameObject();
    auto* w = go->AddComponent<PufferAtkOnShip>();
    Frames(1);
    std::vector<int> points;
    std::vector<bool> sides;
    for (int shot = 0; shot < 7; ++shot) {
        const int before = w->pointNum;
        // Resetting the cycle count before each shot keeps every pass on the ice attack, while
        // pointNum runs on from shot to shot.
        w->atkTime = 1;  // an ordinary cycle: ice
        // The same seed before each shot makes the random choices repeat from run to run.
        eng::Random::InitState(7);
        w->Fire();
        // One Fire may use several fire points, so every step of the running counter is recorded,
        // reduced to the five points.
        for (int k = before; k < w->pointNum; ++k) points.push_back(k % 5);
    }
    for (IceAttack* ice : All<IceAttack>()) {
        // Works back from the launch position to the fire point: the points are 0.35 apart with
        // number 2 in the middle, so an offset of -0.7 gives 0 and 0.35 gives 3. Odd points bulge
        // to the right.
        const int k = static_cast<int>(std::lround((ice->p0.x - go->transform()->position().x) / 0.35f)) + 2;
        EXPECT_EQ(ice->right, k % 2 == 1) << "fire point " << k;
        sides.push_back(ice->right);
    }
    ASSERT_GE(points.size(), 7u);
    // The points must run 0, 1, 2, 3, 4, 0 and on across separate Fire calls, without a restart at
    // each call.
    for (size_t i = 0; i < points.size(); ++i) EXPECT_EQ(points[i], static_cast<int>(i % 5));
    EXPECT_NE(std::count(sides.begin(), sides.end(), true), 0);
}

TEST_F(MonsterWeapons, TheDragonsTwoWeaponsCountTheirOwnCycles) {
    eng::GameObject* go = eng::Resources::Instantiate("Prefabs/battle/2155_2b");
    ASSERT_TRUE(go);
    auto* ctr = go->AddComponent<BattleShipController>();
    ctr->m_longDistAtkCoolTime = 1;
    ctr->m_longDistAtkRange = 500;
    auto* fire = go->AddComponent<DragonAtkOnShip>();
    auto* storm = go->AddComponent<DragonTornadoOnShip>();
    Frames(1);
    ASSERT_TRUE(fire->go);
    eng::Animator* anim = fire->go->GetComponent<eng::Animator>();
    std::vector<float> fireDelays, stormDelays;
    // FireEffect returns the delay until the shot is released, and 0 when the cycle plays nothing.
    // All fire cycles are run before the first storm cycle, so a counter shared by the two would
    // put the storm out of step.
    for (int i = 0; i < 3; ++i) fireDelays.push_back(fire->FireEffect());
    // The tornado weapon had two cycles more of its own: its third comes first.
    for (int i = 0; i < 3; ++i) stormDelays.push_back(storm->FireEffect());
    EXPECT_GT(fireDelays[0], 0);
    EXPECT_GT(fireDelays[1], 0);
    EXPECT_EQ(fireDelays[2], 0) << "the fire weapon's third cycle plays nothing";
    EXPECT_EQ(stormDelays[0], 0);
    EXPECT_EQ(stormDelays[1], 0);
    EXPECT_FLOAT_EQ(stormDelays[2], 0.5f * 1.0f) << "\"fire_2\", FieryDragon_2 of 1 s, released at half";
    EXPECT_TRUE(anim);
    // A shared counter would stand at 6 here.
    EXPECT_EQ(fire->atkTime, 3);
    EXPECT_EQ(storm->atkTime, 3);
}

TEST_F(MonsterWeapons, CarpKingFansDownLeftAsAnEnemyAndUpRightOnOurSide) {
    // Both sides run through the same steps with their own prefab, because the side decides the
    // fan's direction.
    for (bool enemy : {true, false}) {
        SCOPED_TRACE(enemy ? "enemy" : "ours");
        eng::GameObject* go = eng::Resources::Instantiate(enemy ? "Prefabs/battle/2157_2b" : "Prefabs/battle/2157_1b");
        ASSERT_TRUE(go);
        go->name += enemy ? "_enemy_0" : "_us_0";
        auto* king = go->AddComponent<BattleShipController>();
        king->m_troopTypeId = enemy ? TroopTypeName_TypeId::enemy : TroopTypeName_TypeId::player;
        auto* w = go->AddComponent<CarpKingOnShip>();
        Frames(1);
        w->atkTime = 1;
        w->Fire();
        std::vector<double> headings;
        for (SectorCannonAttack* s : All<SectorCannonAttack>()) {
            // Shells are gathered from the whole scene, so those of another ship are left out.
            if (s->ourShip.get() != go) continue;
            // The king need not stand at the origin, so the direction is taken from each shell's
            // own position.
            const eng::Vec3 d = s->endPosition - s->transform()->position();
            headings.push_back(Heading(d));
        }
        ASSERT_EQ(headings.size(), 8u);
        for (double h : headings) {
            // Neither fan crosses the left-hand axis, so the headings can be compared directly:
            // -162 to -85 points down and left, -1 to 55 up and right.
            if (enemy) EXPECT_TRUE(h <= -85 + 1e-3 && h >= -162 - 1e-3) << h;
            else EXPECT_TRUE(h <= 55 + 1e-3 && h >= -1 - 1e-3) << h;
        }
        eng::Object::DestroyImmediate(go);
    }
}
