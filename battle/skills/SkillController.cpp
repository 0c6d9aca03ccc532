/*
 * Runs the battle's skills: fills both gauges, picks the enemy's casts and carries out a use from
 * banner to effect. Update feeds the gauges; a full enemy gauge leads through EnemyCast to
 * StartUse, which chains banner, captain's line and ShowSkill by callbacks. ShowSkill picks the
 * effect by skill id, then either brings the skill bar back at once or hands over to ShowBullet,
 * which does so after the slow motion. Pause levels pass along that chain: one step takes a level
 * and the next callback gives it back. Delayed steps go through After and hold ships by Ref, since
 * a ship may be gone when they run.
 */
#include "battle/skills/SkillController.h"

#include <cmath>
#include <set>

#include "battle/BattleSceneManager.h"
#include "battle/skills/BattleSkillUI.h"
#include "battle/skills/SkillTrouble.h"
#include "battle/weapons/CannonOnShip.h"
#include "battle/weapons/skill/CannonParticleOnShip.h"
#include "battle/weapons/skill/DMissileOnShip.h"
#include "battle/weapons/skill/LightBallOnShip.h"
#include "battle/weapons/skill/MachoTornadoOnShip.h"
#include "battle/weapons/skill/SectorCannonOnShip.h"
#include "battle/weapons/skill/TornadoOnShip.h"
#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "engine/res/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/PrefabDataManager.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/util/DelayToInvoke.h"
#include "shell/util/MathUtil.h"

REGISTER_COMPONENT(SkillController);

namespace {
// Says once per resource that it is missing; the skill goes on without it.
std::shared_ptr<eng::Prefab> Resource(const std::string& path) {
    std::shared_ptr<eng::Prefab> p = PrefabDataManager::getPrefab(path);
    // Static, so a path reported in one battle stays quiet in later ones too. The lookup itself is
    // still repeated on each call.
    static std::set<std::string> told;
    if (!p && told.insert(path).second)
        tLog::LogError("SkillController: no \"Prefabs/" + path + "\"; the skill goes on without it", "");
    return p;
}

// Gives the cap of the player's gauge, or nothing when it cannot be used. The value has to be a
// JSON string: a bare number counts as missing, as do text that does not parse, infinity, NaN,
// zero and negatives.
std::optional<float> ReadBattleGcd() {
    JsonDataManager::Table cfg = JsonDataManager::getData("gameConfig");
    if (!cfg || !cfg->is_object() || !cfg->contains("battleGCD") || !(*cfg)["battleGCD"].is_string())
        return std::nullopt;
    std::optional<float> v = rows::ReadFloat((*cfg)["battleGCD"].get<std::string>());
    if (!v || !std::isfinite(*v) || *v <= 0) return std::nullopt;
    return v;
}

// An empty skill id counts as no skill, so callers may read skill->id freely once this holds.
bool HasSkill(const BattleShipController* c) { return c && c->skill && !c->skill->id.empty(); }
}  // namespace

// Order matters for the caller: caps, fleets and the barrage row are in place when AddComponent
// returns. Without a usable cap skillsOn stays false and Update leaves before touching the gauges.
void SkillController::Awake() {
    std::optional<float> gcd = ReadBattleGcd();
    skillsOn = gcd.has_value();
    if (!gcd)
        tLog::LogError("SkillController: \"gameConfig\" \"battleGCD\" is missing, unreadable or not above 0; "
                       "no skills in this battle",
                       "");
    maxValue = gcd.value_or(0);
    // The enemy needs 180/160 of the player's cap. With battleGCD "160" the caps are 160 and 180,
    // which at 5 points per second take 32 and 36 seconds of game time to fill.
    enemyMaxValue = maxValue / 160 * 180;
    value = enemyValue = 0;
    ourbattleShipControllers.clear();
    enemybattleShipControllers.clear();
    // The fleets are copied once here, for the enemy's choice and the barrage lookup.
    // GetFriendShips reads the manager's lists afresh instead.
    if (BattleSceneManager* m = Grid::battleSceneManager.get()) {
        for (const auto& r : m->ourShips)
            if (BattleShipController* c = BattleShipController::Of(r.get())) ourbattleShipControllers.emplace_back(c);
        for (const auto& r : m->enemyShips)
            if (BattleShipController* c = BattleShipController::Of(r.get())) enemybattleShipControllers.emplace_back(c);
    }
    barrageSkill = Skill::ById(kBarrageId);
    if (!barrageSkill) tLog::LogError("SkillController: no \"skill\" row \"3821\"; no barrage", "");
}

// Both gauges grow by 5 per second of scaled time, so slow motion slows them and double speed
// doubles them. With a skill bar open its Refresh gets the player's value; the cap is applied here
// just for the case without a bar.
void SkillController::Update() {
    if (Grid::timePause || !skillsOn) return;
    const float dt = eng::Time::deltaTime();
    value += 5 * dt;
    enemyValue += 5 * dt;
    if (BattleSkillUI::HasInstance() && BattleSkillUI::GetInstance()->battleSkillUI)
        BattleSkillUI::GetInstance()->Refresh(value);
    else if (value > maxValue)
        value = maxValue;
    if (enemyValue > enemyMaxValue) EnemyCast();
}

// Picks at random among living enemy ships whose skill passes JudgeSkillAvailable, and starts that
// ship's use.
void SkillController::EnemyCast() {
    std::vector<BattleShipController*> candidates;
    for (const auto& r : enemybattleShipControllers) {
        BattleShipController* c = r.get();
        if (HasSkill(c) && c->alive && JudgeSkillAvailable(c) == "ok") candidates.push_back(c);
    }
    // Emptied before the candidates are looked at, so a turn with no usable skill is lost and the
    // enemy waits a whole gauge again instead of retrying next frame.
    enemyValue = 0;
    if (candidates.empty()) return;
    const int n = static_cast<int>(candidates.size());
    // Dividing a draw from a range of 10000 per ship gives the index. With 3 ships a draw of 25000
    // picks index 2; a draw of exactly 30000 would give 3, which the min below brings back to 2.
    const int pick = MathUtil::GetIntRandom(0, n * 10000, true) / 10000;
    StartUse(candidates[static_cast<size_t>(std::min(pick, n - 1))], false);
}

// Neither payment nor availability is tested here; the caller has done both. The bar is hidden for
// an enemy's use as well, and ShowSkill must be reached for it to return.
void SkillController::StartUse(BattleShipController* ship, bool isBarrageSkill) {
    if (!ship) return;
    const std::optional<Skill>& skill = isBarrageSkill ? barrageSkill : ship->skill;
    if (!skill) return;
    if (BattleSkillUI::HasInstance()) BattleSkillUI::GetInstance()->Hide();
    eng::Ref<SkillController> self = this;
    eng::Ref<BattleShipController> user = ship;
    // The callbacks hold Refs because the controller or the ship may be destroyed while the banner
    // or the line is showing. This first Reduce gives back the level PlaySkillBanner took; the
    // line then holds its own.
    PlaySkillBanner(skill->id, [self, user, isBarrageSkill] {
        TimePause::Reduce();
        BattleSkillUI::GetInstance()->SkillTalk(
            user.get(),
            [self, user, isBarrageSkill] {
                // Given back before the controller is tested, so the pause is released even if the
                // controller has gone. A lost ship arrives in ShowSkill as null, which just
                // restores the bar.
                TimePause::Reduce();
                if (SkillController* c = self.get()) c->ShowSkill(user.get(), isBarrageSkill);
            },
            isBarrageSkill);
    });
}

// Gives the fleet the ship belongs to, the ship itself included. Sunk ships are not filtered out,
// so callers for whom it matters test dying() themselves. Any troop type other than player gets
// the enemy list.
std::vector<BattleShipController*> SkillController::GetFriendShips(const BattleShipController* ship) const {
    std::vector<BattleShipController*> out;
    BattleSceneManager* m = Grid::battleSceneManager.get();
    if (!m || !ship) return out;
    for (const auto& r : ship->m_troopTypeId == TroopTypeName_TypeId::player ? m->ourShips : m->enemyShips)
        if (BattleShipController* c = BattleShipController::Of(r.get())) out.push_back(c);
    return out;
}

// The order of tests decides which reason is shown: sinking first, then dizzy, then the rule of
// the skill. Ids without a rule of their own, such as 3804, end at "ok".
std::string SkillController::JudgeSkillAvailable(BattleShipController* ship) const {
    if (!HasSkill(ship)) return "";
    if (ship->m_state == ShipState::dying) return "Tid_864";
    if (ship->m_state == ShipState::dizzy) return "Tid_863";
    const std::string& id = ship->skill->id;
    // True if a friend that is not sinking passes the test; one such ship is enough to refuse a
    // fleet-wide skill.
    auto anyFriend = [&](auto test) {
        for (BattleShipController* f : GetFriendShips(ship))
            if (!f->dying() && test(*f)) return true;
        return false;
    };
    const bool inFight = ship->m_state == ShipState::shortDistAtk || ship->m_state == ShipState::longDistAtk;
    if (id == "3801")
        return anyFriend([](const BattleShipController& f) {
                   // The exact comparison works because PillagePower stores this same product: a
                   // base of 30 is raised to 60, and 60 == 2 * 30 means the boost is still
                   // running. The test for 0 is needed because 0 == 2 * 0 would make an unarmed
                   // ship look boosted.
                   return f.m_shortDistAtkPower != 0 && f.m_shortDistAtkPower == 2 * f.m_orShortAtkPower;
               })
                   ? "Tid_1072"
                   : "ok";
    if (id == "3802")
        return anyFriend([](const BattleShipController& f) {
                   // Same rule as for 3801, on the power that GunneryPower doubles. Refusing a
                   // second cast also keeps the first cast's 5-second timer from cutting the new
                   // boost short.
                   return f.m_longDistAtkPower != 0 && f.m_longDistAtkPower == 2 * f.m_orLongAtkPower;
               })
                   ? "Tid_1072"
                   : "ok";
    // 3803 looks at the user alone, 3805 at the whole fleet. Both set invincible and reset it by
    // timer, so they block each other on a shared ship and one's timer cannot end the other's
    // effect early.
    if (id == "3803") return ship->invincible ? "Tid_1073" : "ok";
    if (id == "3805") return anyFriend([](const BattleShipController& f) { return f.invincible; }) ? "Tid_1073" : "ok";
    if (id == "3806" || id == "3807" || id == "3808" || id == "3809" || id == "3810" || id == "3811") {
        if (!ship->canLongDistAtk) return "Tid_865";
        if (ship->m_longDistAtkPower <= 0) return "Tid_866";
        // 3811 is the exception in this group: it may be used outside a fight, while the other
        // five need the ship to be in short or long range attack.
        if (id != "3811" && !inFight) return "Tid_867";
        return "ok";
    }
    if (id == "3812" || id == "3813") {
        if (!ship->canShortDistAtk) return "Tid_868";
        // Stricter than inFight: a ship in long range attack is refused here.
        return ship->m_state == ShipState::shortDistAtk ? "ok" : "Tid_869";
    }
    if (id == "3814" || id == "3815" || id == "3818") return ship->canShortDistAtk ? "ok" : "Tid_868";
    if (id == "3816" || id == "3817" || id == "3819" || id == "3820") return ship->m_longDistAtkPower <= 0 ? "Tid_866" : "ok";
    return "ok";
}

// A ship without a skill gives "" and is refused silently, as there is no reason text to show.
bool SkillController::JudgeSkillAvailableAndShowSkillTrouble(BattleShipController* ship) {
    const std::string why = JudgeSkillAvailable(ship);
    if (why == "ok") return true;
    if (!why.empty()) PlaySkillTrouble(why, nullptr);
    return false;
}

// The callback may be null. Without a toast it is called at once, so a caller waiting on it is not
// left hanging; otherwise the SkillTrouble component takes it over.
void SkillController::PlaySkillTrouble(const std::string& tid, Global::CallBack callback) {
    std::shared_ptr<eng::Prefab> p = Resource(SkillTrouble::kResource);
    eng::GameObject* toast = p ? p->Instantiate(nullptr) : nullptr;
    if (!toast) {
        if (callback) callback();
        return;
    }
    if (eng::GameObject* text = toast->FindDeep("Text"))
        if (auto* t = text->GetComponent<eng::Text>()) t->SetText(LanguageUtil::get(tid));
    toast->AddComponent<SkillTrouble>()->callback = std::move(callback);
}

void SkillController::PlaySkillBanner(const std::string& skillId, Global::CallBack callback) {
    // Taken before the banner is asked for, since BannerFor calls back even when no panel opens,
    // and that callback gives this level back.
    TimePause::Add();
    AudioUtil::PlaySound("battleskill");
    BannerFor(skillId, std::move(callback));
}

// Runs the effect once the banner and the line are over. The user is tested again because it may
// have been lost since the cast began.
void SkillController::ShowSkill(BattleShipController* user, bool isBarrageSkill) {
    if (!user || !user->alive || !HasSkill(user)) {
        // Nothing to do, but the bar must come back.
        ShowBar();
        return;
    }
    const std::string id = isBarrageSkill ? kBarrageId : user->skill->id;
    // Stays true for skills that end in the close-up of the user. The fleet boosts, the healing
    // and an unknown id clear it, and then the bar returns at once.
    bool slow = true;
    eng::GameObject* target = user->m_targetShip.get();
    if (id == "3801") PillagePower(user), slow = false;
    else if (id == "3802") GunneryPower(user), slow = false;
    else if (id == "3803") Charge(user);
    else if (id == "3804") MiraclePower(user), slow = false;
    else if (id == "3805") ChargeAll(user), slow = false;
    else if (id == "3806") ChickenFire(user);
    else if (id == "3807") LittleChickenFire(user);
    else if (id == "3808") BigFire(user);
    else if (id == "3809") DoubleFire(user);
    else if (id == "3810") ContinuousFire(user);
    else if (id == "3811") SectorFire(user);
    else if (id == "3812" || id == "3813") {
        // No blow is struck here: the user just gets the factor, 4 for 3812 and 3 for 3813, and
        // the target, if there is one, shows the hit effect for 3 seconds.
        user->shortPowerUpOnce = id == "3812" ? 4.0f : 3.0f;
        if (BattleShipController* t = BattleShipController::Of(target))
            if (auto fx = Resource(id == "3812" ? "battle/Weapon/Hit" : "battle/Weapon/LittleHit"))
                CreateEffectAnim(fx, t, 3);
    } else if (id == "3814") MachoTornado(user);
    else if (id == "3815") Tornado(user, 0);
    else if (id == "3816") user->gameObject()->AddComponent<LightBallOnShip>();
    else if (id == "3817") user->gameObject()->AddComponent<CannonParticleOnShip>()->CannonParticleFire();
    else if (id == "3818") BigTornado(user);
    else if (id == "3819") BigLightBall(user);
    else if (id == "3820") user->gameObject()->AddComponent<CannonParticleOnShip>()->BigCannonParticleFire();
    else if (id == kBarrageId) BarrageFire(user);
    else slow = false;
    // The delay counts in scaled time, so 0.2 seconds at a scale of 0.1 last about 2 real seconds.
    // The shots that skills delay by up to 0.16 therefore fall within the close-up.
    if (slow) ShowBullet(user, 0.2f, 0.1f);
    else ShowBar();
}

void SkillController::ShowBar() {
    if (BattleSkillUI::HasInstance()) BattleSkillUI::GetInstance()->hide = false;
}

void SkillController::After(float seconds, Global::CallBack action) {
    StartCoroutine(DelayToInvoke::DelayToInvokeDo(std::move(action), seconds));
}

// Stages: slow down and follow the user; after `time`, ease back to normal speed and release the
// camera; one game second later fix the speed exactly; another second later show the bar. Normal
// speed is read when the easing starts, so a battle set to double speed returns to 2 and not 1.
void SkillController::ShowBullet(BattleShipController* user, float time, float timeScale) {
    ObserveUser(user);
    eng::Time::SetTimeScale(timeScale);
    After(time, [this] {
        const float normal = NormalBattleSpeed();
        // An earlier use may still be easing back, and two tweens would both write the time scale.
        if (hasSlowTween_) slowTween_.Kill();
        // On unscaled time: a tween on game time would feed back on the scale it sets.
        slowTween_ = eng::Tween::Float([] { return eng::Time::timeScale(); }, [](float s) { eng::Time::SetTimeScale(s); },
                                       normal, 0.7f)
                         .SetEase(eng::Ease::OutQuart)
                         .SetUpdate(true);
        hasSlowTween_ = true;
        After(1, [this, normal] {
            eng::Time::SetTimeScale(normal);
            After(1, [this] { ShowBar(); });
        });
        RecoverCamera();
    });
}

// The time scale is global and outlives the controller, so it is set back to 1 even when the
// battle ran at double speed.
void SkillController::OnDestroy() {
    // The slow motion's tween must not reach into the next scene.
    if (hasSlowTween_) slowTween_.Kill();
    hasSlowTween_ = false;
    eng::Time::SetTimeScale(1);
}

// Gives the player's ship that fires the barrage, or null if the barrage is not on offer. Whether
// that ship is still alive is left to ShowSkill.
BattleShipController* SkillController::JudgeHasBarrage() const {
    if (BattleSceneInitData::testFlag || !barrageSkill || !Grid::userData) return nullptr;
    if (!Grid::userData->characterSkill.GetLearnSkillState(12)) return nullptr;
    for (const auto& r : ourbattleShipControllers)
        if (BattleShipController* c = r.get(); c && c->icon == "6001") return c;
    return nullptr;
}

void SkillController::CreateEffectAnim(const std::string& skillId, BattleShipController* ship, float destroyTime) {
    if (auto p = Resource("battle/SkillEffect/skill_" + skillId)) CreateEffectAnim(p, ship, destroyTime);
}

// Both objects are children of the ship, so they move with it, and each is destroyed after
// destroyTime. A missing effect prefab skips the ring too.
void SkillController::CreateEffectAnim(const std::shared_ptr<eng::Prefab>& skillAnim, BattleShipController* ship,
                                       float destroyTime) {
    if (!ship || !skillAnim) return;
    eng::GameObject* go = ship->gameObject();
    if (eng::GameObject* fx = skillAnim->Instantiate(go->transform())) {
        fx->transform()->SetLocalPosition({0, 0, 0});
        eng::Object::Destroy(fx, destroyTime);
    }
    // Sea monsters show the effect without the ring under it.
    std::optional<int32_t> id = rows::ReadInt(ship->shipId);
    // The bound is inclusive: 2150 gets no ring, 2149 does. A shipId that does not read as a
    // number also gets one.
    if (id && *id >= 2150) return;
    auto ring = Resource("battle/SkillEffect/skill_bk");
    eng::GameObject* bk = ring ? ring->Instantiate(go->transform()) : nullptr;
    if (!bk) return;
    // The ring is placed on the ship's own circle, whichever side's it has, or at the ship's
    // origin if it has neither.
    eng::GameObject* circle = go->FindDeep("circle_enemy");
    if (!circle) circle = go->FindDeep("circle_us");
    bk->transform()->SetLocalPosition(circle ? circle->transform()->localPosition() : eng::Vec3{0, 0, 0});
    eng::Object::Destroy(bk, destroyTime);
}

// ---- the effects ----

void SkillController::PillagePower(BattleShipController* user) {
    // The boost is computed from the base power, so it cannot stack, and the timer returns to the
    // base instead of subtracting. It lasts 5 game seconds, while the effect is shown for 3.
    for (BattleShipController* s : GetFriendShips(user)) {
        s->m_shortDistAtkPower = 2 * s->m_orShortAtkPower;
        eng::Ref<BattleShipController> ref = s;
        After(5, [ref] {
            if (BattleShipController* c = ref.get()) c->m_shortDistAtkPower = c->m_orShortAtkPower;
        });
        CreateEffectAnim(user->skill->id, s, 3);
    }
}

void SkillController::GunneryPower(BattleShipController* user) {
    for (BattleShipController* s : GetFriendShips(user)) {
        s->m_longDistAtkPower = 2 * s->m_orLongAtkPower;
        eng::Ref<BattleShipController> ref = s;
        After(5, [ref] {
            if (BattleShipController* c = ref.get()) c->m_longDistAtkPower = c->m_orLongAtkPower;
        });
        CreateEffectAnim(user->skill->id, s, 3);
    }
}

void SkillController::Charge(BattleShipController* user) {
    user->m_speed = 2 * user->m_orSpeed;
    user->invincible = true;
    eng::Ref<BattleShipController> ref = user;
    // Speed and invincibility end together, and JudgeSkillAvailable relies on that: it reads
    // invincible as the sign that the charge is still running.
    After(5, [ref] {
        if (BattleShipController* c = ref.get()) {
            c->invincible = false;
            c->m_speed = c->m_orSpeed;
        }
    });
    CreateEffectAnim(user->skill->id, user, 5);
}

void SkillController::ChargeAll(BattleShipController* user) {
    for (BattleShipController* s : GetFriendShips(user)) {
        s->invincible = true;
        s->m_speed = 2 * s->m_orSpeed;
        eng::Ref<BattleShipController> ref = s;
        After(5, [ref] {
            if (BattleShipController* c = ref.get()) {
                c->invincible = false;
                c->m_speed = c->m_orSpeed;
            }
        });
        // Uses the effect of the single charge, 3803, not one under the user's own id.
        CreateEffectAnim("3803", s, 5);
    }
}

void SkillController::MiraclePower(BattleShipController* user) {
    for (BattleShipController* s : GetFriendShips(user)) {
        // A sunk ship stays sunk: healing its record would bring a lost flagship back into the end test.
        if (s->dying()) continue;
        s->DealHp(true, 0.2f);
        s->DealSailorNum(true, 0.2f);
        CreateEffectAnim(user->skill->id, s, 3);
    }
}

// A ship without a CannonOnShip does nothing here; unlike the sector cannon and the tornadoes, the
// component is not added on demand.
void SkillController::ChickenFire(BattleShipController* user) {
    if (auto* c = user->GetComponent<CannonOnShip>()) c->ChickenFire();
}
void SkillController::LittleChickenFire(BattleShipController* user) {
    if (auto* c = user->GetComponent<CannonOnShip>()) c->LittleChickenFire();
}
void SkillController::BigFire(BattleShipController* user) {
    if (auto* c = user->GetComponent<CannonOnShip>()) c->BigFire();
}

// Tests everything afresh, because delayed shots come here too: by then the ship may be gone, sunk
// or without a target, and the shot is dropped.
void SkillController::OneCannonShot(BattleShipController* user) {
    auto* c = user ? user->GetComponent<CannonOnShip>() : nullptr;
    if (!c || !user->alive || !user->m_targetShip) return;
    c->FireEffect();
    c->Fire();
}

void SkillController::DoubleFire(BattleShipController* user) {
    OneCannonShot(user);
    eng::Ref<BattleShipController> ref = user;
    After(0.1f, [this, ref] { OneCannonShot(ref.get()); });
}

// Three shots at 0, 0.08 and 0.16 game seconds. The close-up begins right after the first, so the
// gaps appear ten times longer.
void SkillController::ContinuousFire(BattleShipController* user) {
    OneCannonShot(user);
    eng::Ref<BattleShipController> ref = user;
    After(0.08f, [this, ref] { OneCannonShot(ref.get()); });
    After(0.16f, [this, ref] { OneCannonShot(ref.get()); });
}

void SkillController::SectorFire(BattleShipController* user) {
    auto* w = user->GetComponent<SectorCannonOnShip>();
    if (!w) w = user->gameObject()->AddComponent<SectorCannonOnShip>();
    w->SectorSkillFire();
}

void SkillController::MachoTornado(BattleShipController* user) {
    if (!user->m_targetShip) return;
    auto* w = user->GetComponent<MachoTornadoOnShip>();
    if (!w) w = user->gameObject()->AddComponent<MachoTornadoOnShip>();
    w->SkillFire();
}

// The component is added on first use and kept for later ones; `angle` is handed on to its
// SkillFire.
void SkillController::Tornado(BattleShipController* user, float angle) {
    if (!user->m_targetShip) return;
    auto* w = user->GetComponent<TornadoOnShip>();
    if (!w) w = user->gameObject()->AddComponent<TornadoOnShip>();
    w->SkillFire(angle);
}

void SkillController::BigTornado(BattleShipController* user) {
    // Straight ahead and 38 to either side, through one shared TornadoOnShip: the first call adds
    // it if needed and the others find it.
    for (float a : {0.0f, 38.0f, -38.0f}) Tornado(user, a);
}

void SkillController::BigLightBall(BattleShipController* user) {
    // isBig is set after AddComponent returns, so code that runs while the component is being
    // added does not see it yet.
    user->gameObject()->AddComponent<LightBallOnShip>()->isBig = true;
}

void SkillController::BarrageFire(BattleShipController* user) {
    auto* w = user->GetComponent<DMissileOnShip>();
    if (!w) w = user->gameObject()->AddComponent<DMissileOnShip>();
    // Init comes once before the first of five salvos, at 0, 0.04, 0.08, 0.12 and 0.16 game
    // seconds. The later ones hold the component by Ref and are skipped if it has gone.
    w->Init();
    w->BarrageSkillFire();
    eng::Ref<DMissileOnShip> ref = w;
    for (float t : {0.04f, 0.08f, 0.12f, 0.16f})
        After(t, [ref] {
            if (DMissileOnShip* m = ref.get()) m->BarrageSkillFire();
        });
}
