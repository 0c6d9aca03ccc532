// The skill controller and the skill bar on the test battle: gauges, availability, effects, the
// slow motion, the barrage's offer and the bar's buttons.
#include <algorithm>

#include "battle/projectiles/DMissileAttack.h"
#include "battle/projectiles/SwordAttack.h"
#include "battle/projectiles/TornadoAttack.h"
#include "battle/skills/BattleSkillUI.h"
#include "battle/skills/SkillController.h"
#include "battle/camera/BattleCameraFlow.h"
#include "battle/ui/ZoomingUI.h"
#include "battle/weapons/skill/TornadoOnShip.h"
#include "data/player/UserData.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/cache/JsonDataManager.h"
#include "tests/battle/BattleFixture.h"
#include "tests/data/SampleCopy.h"


// Boots the battle scene for each test and keeps the skill controller and both sides' ships at
// hand. The scene starts in its opening talk, which holds the gauges, so tests that need running
// time call StartFight first. Many tests then set a ship's skill or state directly and call the
// controller, going round the bar and its cost.
class Skills : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        Boot("Battle");
        // A scene that did not finish loading ends the set-up here, before the pointers below are
        // taken from it.
        ASSERT_TRUE(Manager() && Manager()->initDataDone);
        k = Manager()->GetComponent<SkillController>();
        ASSERT_TRUE(k);
        ours = Side(Manager()->ourShips);
        theirs = Side(Manager()->enemyShips);
    }
    void TearDown() override {
        // The speed switch belongs to a shared instance, so a test that turned it on must not hand
        // double speed to the next one.
        if (ZoomingUI::HasInstance()) ZoomingUI::GetInstance()->isTimeScale = false;
        BattleSceneTest::TearDown();
    }
    // Replaces whatever skill the ship came with, which makes a test independent of the sample
    // line-up.
    void Give(BattleShipController* c, const char* id) { c->skill = Skill::ById(id); }
    eng::GameObject* Bar(const std::string& name) const {
        return UIHelper::Get(BattleSkillUI::GetInstance()->BattleSkillUIDecendantsBag, name);
    }
    std::string BarText(const std::string& name) const {
        eng::GameObject* g = Bar(name);
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        // A missing widget reads as "?", so a comparison fails with a message instead of crashing
        // on a null pointer.
        return t ? t->text() : "?";
    }
    bool Shown(const std::string& name) const {
        eng::GameObject* g = Bar(name);
        // A widget under a hidden parent counts as not shown, even when its own flag is on; so
        // does a missing one.
        return g && g->activeInHierarchy();
    }
    SkillController* k = nullptr;
    std::vector<BattleShipController*> ours, theirs;
};

TEST_F(Skills, GaugesFillWithUnpausedTimeAndThePlayersStopsAtItsCap) {
    EXPECT_FLOAT_EQ(k->maxValue, 160);
    EXPECT_FLOAT_EQ(k->enemyMaxValue, 180);
    h->Step(60);
    EXPECT_FLOAT_EQ(k->value, 0) << "the opening talk holds the gauges";
    StartFight();
    const float before = k->value;
    h->Step(120);
    // Ten points in 120 frames, or 2 s, means the gauge gains 5 a second.
    EXPECT_NEAR(k->value - before, 10, 0.01);
    // The frame the gauge first passes its cap it is cut back to it, and "Text0" shows the cap.
    k->value = 159.99f;
    // One frame adds about 0.083, which would take 159.99 to 160.07 and so past the cap.
    h->Step(1);
    EXPECT_FLOAT_EQ(k->value, 160);
    EXPECT_EQ(BarText("Text0"), "160");
    // Another half second would add 2.5 points if the gauge did not stand still at its cap.
    h->Step(30);
    EXPECT_FLOAT_EQ(k->value, 160);
}

TEST_F(Skills, EnemyCastsOnlyPastItsThresholdAndRestartsItsGaugeEvenWithoutACandidate) {
    StartFight();
    // One frame's gain. With the threshold set to the same amount, the first Update lands exactly
    // on it and the second goes past it.
    const float step = 5 * eng::Time::deltaTime();
    k->enemyMaxValue = step;
    k->enemyValue = 0;
    // Update is called directly, so that only the controller moves on and the gauge can be checked
    // after each single gain.
    k->Update();
    EXPECT_FLOAT_EQ(k->enemyValue, step) << "equal to the threshold is not past it";
    EXPECT_EQ(TimePause::GetCount(), 0);
    // Skill-less enemies: no banner, no hidden bar, and the gauge starts again.
    for (BattleShipController* c : theirs) c->skill.reset();
    k->Update();
    EXPECT_FLOAT_EQ(k->enemyValue, 0);
    EXPECT_EQ(TimePause::GetCount(), 0);
    EXPECT_FALSE(BattleSkillUI::GetInstance()->hide);
    // With a skill: the bar hides, the banner holds the game, then the captain's line.
    Give(theirs[1], "3802");
    // The gauge starts from zero again, so two updates are needed: the first reaches the
    // threshold, the second passes it and casts.
    k->Update();
    k->Update();
    EXPECT_FLOAT_EQ(k->enemyValue, 0);
    EXPECT_TRUE(BattleSkillUI::GetInstance()->hide);
    EXPECT_EQ(TimePause::GetCount(), 1);
    // The captain's line comes only after the banner has run, so the test waits for its button, at
    // most 600 frames.
    ASSERT_TRUE(h->StepUntil([this] { return h->Find("UI/NpcChat(Clone)/background_btn") != nullptr; }, 600));
    const int64_t power = theirs[0]->m_longDistAtkPower;
    // Each pass closes one page of talk and gives the game 40 frames to react. The limit makes
    // talk that never ends fail the check below instead of hanging the run.
    for (int i = 0; i < 6 && TimePause::GetCount() > 0; ++i) {
        CloseChat();
        h->Step(40);
    }
    EXPECT_EQ(TimePause::GetCount(), 0);
    // The caster was the second enemy, yet the first one's cannon power doubles: the boost goes to
    // the whole side.
    EXPECT_EQ(theirs[0]->m_longDistAtkPower, 2 * theirs[0]->m_orLongAtkPower) << power;
    EXPECT_FALSE(BattleSkillUI::GetInstance()->hide) << "3802 has no slow motion";
}

TEST_F(Skills, AvailabilityIsTestedInTheTableOrder) {
    BattleShipController* user = ours[1];
    BattleShipController* mate = ours[2];
    struct Case {
        const char* name;
        const char* skill;
        std::function<void()> set;
        // The expected answer is "ok", the id of the text that explains the refusal, or an empty
        // string for a ship without a skill.
        const char* want;
    };
    const std::vector<Case> cases = {
        {"no skill", nullptr, [] {}, ""},
        {"sinking", "3801", [&] { user->m_state = ShipState::dying; }, "Tid_864"},
        {"dizzy", "3804", [&] { user->m_state = ShipState::dizzy; }, "Tid_863"},
        {"3801 while a mate is doubled", "3801",
         [&] { mate->m_shortDistAtkPower = 2 * mate->m_orShortAtkPower; }, "Tid_1072"},
        {"3801 once it is over", "3801", [] {}, "ok"},
        {"3802 while doubled", "3802", [&] { mate->m_longDistAtkPower = 2 * mate->m_orLongAtkPower; }, "Tid_1072"},
        {"3803 invincible", "3803", [&] { user->invincible = true; }, "Tid_1073"},
        {"3805 while a mate is invincible", "3805", [&] { mate->invincible = true; }, "Tid_1073"},
        {"3805 a sunk mate does not count", "3805",
         [&] {
             // An invincible mate alone refuses this skill, as the case before shows; its dying
             // state is what takes it out of the test.
             mate->invincible = true;
             mate->m_state = ShipState::dying;
         },
         "ok"},
        {"3806 without cannon", "3806", [&] { user->canLongDistAtk = false; }, "Tid_865"},
        {"3807 without power", "3807", [&] { user->m_longDistAtkPower = 0; }, "Tid_866"},
        {"3808 chasing", "3808", [&] { user->m_state = ShipState::chase; }, "Tid_867"},
        {"3809 entering", "3809", [&] { user->m_state = ShipState::enter; }, "Tid_867"},
        {"3810 firing", "3810", [&] { user->m_state = ShipState::longDistAtk; }, "ok"},
        {"3811 chasing is fine", "3811", [&] { user->m_state = ShipState::chase; }, "ok"},
        {"3812 at range", "3812", [&] { user->m_state = ShipState::longDistAtk; }, "Tid_869"},
        {"3813 no boarding", "3813", [&] { user->canShortDistAtk = false; }, "Tid_868"},
        {"3815 no boarding", "3815", [&] { user->canShortDistAtk = false; }, "Tid_868"},
        {"3819 no cannon power", "3819", [&] { user->m_longDistAtkPower = 0; }, "Tid_866"},
        {"3821", "3821", [] {}, "ok"},
    };
    // Every case starts from the same usable fleet, gives the user its skill and only then applies
    // its one disturbance. Nothing carries over, and this reset is also what ends the doubled
    // power before "3801 once it is over".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (BattleShipController* s : ours) {
            // Boarding is the neutral state here: 3812 refuses a ship firing at range, and others
            // refuse one that is chasing or entering.
            s->m_state = ShipState::shortDistAtk;
            s->invincible = false;
            s->canLongDistAtk = s->canShortDistAtk = true;
            // Both the current and the original power are set, since a ship counts as boosted when
            // the first is twice the second.
            s->m_longDistAtkPower = s->m_orLongAtkPower = 100;
            s->m_shortDistAtkPower = s->m_orShortAtkPower;
        }
        if (c.skill) Give(user, c.skill);
        else user->skill.reset();
        c.set();
        EXPECT_EQ(k->JudgeSkillAvailable(user), c.want);
    }
}

TEST_F(Skills, PowerBoostsLastFiveSecondsOnEveryShipOfTheSide) {
    StartFight();
    Give(ours[1], "3801");
    // Called directly, the skill takes effect at once, with no banner and no cost.
    k->ShowSkill(ours[1], false);
    for (BattleShipController* s : ours) EXPECT_EQ(s->m_shortDistAtkPower, 2 * s->m_orShortAtkPower);
    // The running boost locks the same skill, so it cannot be stacked to four times the power.
    EXPECT_EQ(k->JudgeSkillAvailable(ours[1]), "Tid_1072");
    EXPECT_EQ(std::abs(eng::Time::timeScale() - 1.0f) < 1e-6f, true) << "no slow motion";
    // 305 frames are five more than the 5 s of the boost, which leaves room for the frame on which
    // it ends.
    h->Step(5 * 60 + 5);
    for (BattleShipController* s : ours) EXPECT_EQ(s->m_shortDistAtkPower, s->m_orShortAtkPower);
    EXPECT_EQ(k->JudgeSkillAvailable(ours[1]), "ok");
    // 3803 on the user alone, 3805 on all: double speed and invincible, for 5 s.
    Give(ours[2], "3803");
    k->ShowSkill(ours[2], false);
    EXPECT_TRUE(ours[2]->invincible);
    // A mate stays vulnerable, which sets 3803 apart from the skill that covers the whole side.
    EXPECT_FALSE(ours[3]->invincible);
    EXPECT_EQ(ours[2]->m_speed, 2 * ours[2]->m_orSpeed);
}

TEST_F(Skills, HealIsCappedAndLeavesSunkShipsSunk) {
    Give(ours[5], "3804");
    BattleShipController* scratched = ours[1];
    BattleShipController* battered = ours[2];
    BattleShipController* sunk = ours[3];
    // Only 10 points are missing, less than a fifth of the hull, so this ship tests the cap.
    scratched->m_hp = scratched->m_maxHp - 10;
    battered->m_hp = battered->m_maxHp / 2;
    battered->m_sailorNum = 1;
    sunk->m_hp = 0;
    sunk->m_sailorNum = 0;
    // Death puts the ship into its dying state; zero hull and crew alone would not be the full
    // condition of a sunk ship.
    sunk->Death();
    // Kept before the heal, because halving an odd hull rounds down and the result is measured
    // from this value.
    const int64_t half = battered->m_hp;
    k->ShowSkill(ours[5], false);
    EXPECT_EQ(scratched->m_hp, scratched->m_maxHp);
    // The heal is a fifth of the maximum, not of what is left, and fractions are dropped: a
    // maximum of 1004 would give 200.
    EXPECT_EQ(battered->m_hp, half + static_cast<int64_t>(static_cast<float>(battered->m_maxHp) * 0.2f));
    EXPECT_EQ(battered->m_sailorNum, 1 + static_cast<int64_t>(static_cast<float>(battered->m_maxSailorNum) * 0.2f));
    // A sunk flagship's record must not come back to hull and crew, or the side could no longer lose.
    EXPECT_EQ(sunk->m_hp, 0);
    EXPECT_EQ(sunk->m_sailorNum, 0);
    EXPECT_TRUE(sunk->dying());
    EXPECT_FALSE(BattleSkillUI::GetInstance()->hide);
}

TEST_F(Skills, BoardingBoostServesTheNextSwordHitOnlyAndSlowsTime) {
    StartFight();
    BattleShipController* user = ours[1];
    Give(user, "3812");
    user->m_targetShip = theirs[0]->gameObject();
    k->ShowSkill(user, false);
    EXPECT_FLOAT_EQ(user->shortPowerUpOnce, 4);
    // Time runs at a tenth of its speed during the skill's slow motion.
    EXPECT_NEAR(eng::Time::timeScale(), 0.1f, 1e-6);
    EXPECT_TRUE(theirs[0]->gameObject()->FindChild("Hit(Clone)"));
    // A cannon hit in between does not use the factor up.
    eng::GameObject* shell = eng::GameObject::Create("Shell");
    auto* cannonShot = shell->AddComponent<BulletBase>();
    cannonShot->selfCtr = user;
    EXPECT_FLOAT_EQ(user->shortPowerUpOnce, 4);
    auto* sword = eng::GameObject::Create("fight")->AddComponent<SwordAttack>();
    sword->selfCtr = user;
    // Reading the factor uses it up: the first sword hit gets 4 and the next is back to 1.
    EXPECT_FLOAT_EQ(sword->CheckSkillBuff(), 4);
    EXPECT_FLOAT_EQ(sword->CheckSkillBuff(), 1);
}

TEST_F(Skills, TornadoWithoutTargetFiresNothingButSlowsAndSlowMotionEndsAtTheBattleSpeed) {
    StartFight();
    // The switch and the time scale together put the battle at double speed, so that a return to
    // the wrong speed can be told from a return to 1.
    ZoomingUI::GetInstance()->isTimeScale = true;
    eng::Time::SetTimeScale(2);
    BattleShipController* user = ours[2];
    Give(user, "3815");
    user->m_targetShip.reset();
    // In play the bar is already hidden when a skill takes effect. The direct call skips that
    // step, and the loop below needs the hidden bar to see the slow motion end.
    BattleSkillUI::GetInstance()->Hide();
    BattleCameraFlow* cam = Manager()->battleCameraFlow.get();
    ASSERT_TRUE(cam);
    const ObserveModel before = cam->observeModel;
    k->ShowSkill(user, false);
    EXPECT_NEAR(eng::Time::timeScale(), 0.1f, 1e-6);
    // Without a target no weapon may stay on the ship, though the slow motion and the camera move
    // still take place.
    EXPECT_FALSE(user->GetComponent<TornadoOnShip>());
    // The camera closes in on the user, one step, and steps back when the slow motion ends.
    EXPECT_EQ(cam->target.get(), user->gameObject());
    EXPECT_NE(cam->observeModel, before);
    int frames = 0;
    // The bar coming back marks the end of the slow motion; the frame limit keeps a bar that stays
    // hidden from looping for ever.
    while (BattleSkillUI::GetInstance()->hide && frames < 2000) {
        h->Step(1);
        ++frames;
    }
    EXPECT_FALSE(BattleSkillUI::GetInstance()->hide);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 2) << "back to the battle speed, not 1";
    EXPECT_EQ(cam->observeModel, before);
}

TEST_F(Skills, BarrageFiresFiveMissilesFourHundredthsApartAndIsOfferedOnlyToTheOwnCaptain) {
    StartFight();
    BattleShipController* user = ours[0];
    user->m_targetShip = theirs[0]->gameObject();
    // Counts the missiles under every root of the scene, leaving out those already marked for
    // destruction.
    auto live = [] {
        int n = 0;
        for (eng::GameObject* root : eng::SceneManager::GetActiveScene()->GetRootGameObjects())
            for (DMissileAttack* m : root->GetComponentsInChildren<DMissileAttack>())
                if (!m->inDestroy) ++n;
        return n;
    };
    // At normal speed 0.04 s is 2.4 frames, which the frame counts below rely on.
    eng::Time::SetTimeScale(1);
    k->BarrageFire(user);
    // The first missile leaves within the call itself, before a frame has run.
    EXPECT_EQ(live(), 1);
    std::vector<int> counts;
    // The fifth missile is due after 4 times 0.04 s, or 0.16 s, just under 10 frames; 12 frames
    // cover it.
    for (int i = 0; i < 12; ++i) {
        h->Step(1);
        counts.push_back(live());
    }
    EXPECT_EQ(counts.back(), 5);
    // 0.04 s apart at 60 frames a second: the second and the third a few frames after the first.
    EXPECT_LT(counts[1], 5);
    // The offer: never in a test battle; else the ship of the player's own captain with skill 12.
    EXPECT_FALSE(k->JudgeHasBarrage());
    BattleSceneInitData::testFlag = false;
    // This portrait id makes the ship the one led by the player's own captain.
    ours[3]->icon = "6001";
    // Taken by reference, so the erase below changes the player's record itself and the next call
    // sees the skill gone.
    auto& learned = Grid::userData->characterSkill.characterSkillsLearned;
    EXPECT_EQ(k->JudgeHasBarrage(), ours[3]);
    learned.erase(std::remove(learned.begin(), learned.end(), 12), learned.end());
    EXPECT_FALSE(k->JudgeHasBarrage());
}

TEST_F(Skills, MonstersShowTheSkillEffectWithoutItsRing) {
    auto rings = [](BattleShipController* c) {
        int n = 0;
        // Looks at direct children only, adding 1 for each ring.
        for (const auto& child : c->gameObject()->children()) n += child->name == "skill_bk(Clone)";
        return n;
    };
    k->CreateEffectAnim("3801", ours[1], 3);
    EXPECT_EQ(rings(ours[1]), 1);
    EXPECT_TRUE(ours[1]->gameObject()->FindChild("skill_3801(Clone)"));
    // The ship's id alone marks it as a monster: the same call on the same kind of object now
    // leaves out the ring.
    theirs[0]->shipId = "2154";
    k->CreateEffectAnim("3801", theirs[0], 3);
    EXPECT_EQ(rings(theirs[0]), 0);
    EXPECT_TRUE(theirs[0]->gameObject()->FindChild("skill_3801(Clone)"));
}

TEST_F(Skills, ButtonsAreNumberedByTheShipsWithSkillsAndASunkShipKeepsItsNumber) {
    StartFight();
    // Test line: 2104 (none), 3807, 3815, 3809, 3802, 3804, then three without.
    auto icon = [this](int n) {
        auto* img = Bar("Image_" + std::to_string(n))->GetComponent<eng::Image>();
        return img ? img->sprite : nullptr;
    };
    auto sprite = [](const char* id) { return SpritesDataManager::getSprite(std::string("icon/skillIcon/") + id); };
    h->Step(1);
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(Shown("Button_" + std::to_string(n))) << n;
    EXPECT_FALSE(Shown("Button_6"));
    EXPECT_FALSE(Shown("Button_10")) << "no barrage in a test battle";
    EXPECT_EQ(icon(5), sprite("3804"));
    // The second skill ship loses its skill: the third takes "Button_2".
    ours[2]->skill.reset();
    // Numbers are handed out afresh each frame, so a ship that loses its skill closes the gap,
    // unlike a sunk one further down.
    h->Step(1);
    EXPECT_EQ(icon(2), sprite("3809"));
    EXPECT_FALSE(Shown("Button_5"));
    // A sunk ship's button goes; the others keep their numbers.
    ours[2]->skill = Skill::ById("3815");
    // With its skill back, this side has five numbered ships again, and the one sinking is number
    // 3.
    ours[3]->m_hp = 0;
    h->Step(2);
    EXPECT_FALSE(Shown("Button_3"));
    EXPECT_TRUE(Shown("Button_4"));
    EXPECT_EQ(icon(4), sprite("3802"));
    // Lit only when affordable: 3804 costs 50.
    k->value = 49;
    // One frame adds about 0.083, so the gauge stays below 50 and the button stays unlit.
    h->Step(1);
    EXPECT_FALSE(Bar("Button_5")->GetComponent<eng::Image>()->enabled());
    k->value = 60;
    h->Step(1);
    EXPECT_TRUE(Bar("Button_5")->GetComponent<eng::Image>()->enabled());
}

TEST_F(Skills, ATapRefusesAShortGaugeOrAnUnusableSkillAndPaysNothing) {
    StartFight();
    // The gauge stands still while a tap is made, so what is paid can be read exactly.
    auto tapHeld = [this](const char* button) {
        TimePause::Add();
        const bool tapped = h->Tap(std::string("UI/SkillUI(Clone)/bar/") + button);
        TimePause::Reduce();
        return tapped;
    };
    k->value = 10;
    h->Step(1);
    // Read after the step, because that frame has added its own share to the 10 points.
    const float shortGauge = k->value;
    ASSERT_TRUE(tapHeld("Button_5"));
    EXPECT_TRUE(h->Find("BattleInfor_1(Clone)"));
    EXPECT_TRUE(h->FindByText("技能点数不足"));
    // A refusal costs nothing, and the bar stays up for another try.
    EXPECT_FLOAT_EQ(k->value, shortGauge);
    EXPECT_FALSE(BattleSkillUI::GetInstance()->hide);
    h->Step(120);
    EXPECT_FALSE(h->Find("BattleInfor_1(Clone)")) << "the toast ends with its clip";
    // Enough points, but the ship is stunned: its reason, and still nothing paid.
    k->value = 100;
    ours[5]->m_state = ShipState::dizzy;
    h->Step(1);
    const float before = k->value;
    ASSERT_TRUE(tapHeld("Button_5"));
    EXPECT_TRUE(h->FindByText("船只眩晕中，无法施放技能"));
    EXPECT_FLOAT_EQ(k->value, before);
    // Usable: the cost is paid, the bar empties and the banner holds the game.
    ours[5]->m_state = ShipState::longDistAtk;
    h->Step(1);
    const float paid = k->value;
    ASSERT_TRUE(tapHeld("Button_5"));
    EXPECT_FLOAT_EQ(k->value, paid - 50);
    EXPECT_TRUE(BattleSkillUI::GetInstance()->hide);
    EXPECT_FALSE(Shown("Button_1"));
    // The hold made for the tap is already released, so the one pause left is the banner's.
    EXPECT_EQ(TimePause::GetCount(), 1);
}

// Works without the booted battle scene, so each case can build its own controller from its own
// configuration.
class SkillsWithoutCap : public BattleUnitTest {};

TEST_F(SkillsWithoutCap, AMissingOrNonPositiveBattleGcdKeepsSkillsOff) {
    // "160" is the valid value that proves the set-up works; the others cover an absent key, zero,
    // a negative number, text and a value that parses as no number.
    for (const char* value : {"missing", "0", "-5", "abc", "nan", "160"}) {
        SCOPED_TRACE(value);
        // A fresh copy for each case, so an edited or erased key does not reach the next one.
        SampleCopy copy;
        copy.Edit("gameConfig", [value](auto& j) {
            if (std::string(value) == "missing") j.erase("battleGCD");
            else j["battleGCD"] = value;
        });
        UseAssetsAt(copy.dir());
        // The cached tables must go before the controller is created, or it would read the
        // configuration of the case before.
        JsonDataManager::Clear();
        auto* k = eng::GameObject::Create("BattleSceneManager")->AddComponent<SkillController>();
        // At 5 points a second a threshold of 1 is passed within a quarter of a second, so an
        // enemy gauge that ran in spite of the bad cap would cast during the 60 frames.
        k->enemyMaxValue = 1;
        Frames(60);
        const bool on = std::string(value) == "160";
        EXPECT_EQ(k->skillsOn, on);
        if (on) {
            // One second brings about 5 points; the looser bound leaves room for the first frames.
            EXPECT_GT(k->value, 4);
        } else {
            EXPECT_EQ(k->value, 0);
            EXPECT_EQ(k->enemyValue, 0) << "no enemy cast every frame";
        }
        // Destroyed at once, so that two controllers never run side by side in the next case.
        eng::Object::DestroyImmediate(k->gameObject());
    }
}
