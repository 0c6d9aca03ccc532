#pragma once
// The battle's skills: the player's and the enemy's gauges, which fill with game time; whether a
// ship may use its skill now; the use sequence (banner, the captain's line, the effect, a slow-motion
// close-up of the user); the 21 effects of skills 3801 to 3821. The enemy casts by itself whenever
// its gauge passes its threshold; the player casts from the skill bar.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ship/BattleShipController.h"
#include "data/rows/fleet/Skill.h"
#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/core/Global.h"

namespace eng {
class Prefab;
}

class SkillController : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(SkillController)
public:
    inline static const std::string kBarrageId = "3821";

    float maxValue = 0;
    float enemyMaxValue = 0;
    float value = 0;
    float enemyValue = 0;
    std::vector<eng::Ref<BattleShipController>> enemybattleShipControllers;
    std::vector<eng::Ref<BattleShipController>> ourbattleShipControllers;
    std::optional<Skill> barrageSkill;
    // battleGCD read and usable: without it the gauges stay at 0 and no one casts.
    bool skillsOn = false;

    // The set-up runs when the controller is added (the battle adds it once both fleets are
    // placed), so the skill bar opened right after already sees the cap.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // "ok", or the text id of the reason the ship may not use its skill now; "" for a ship without one.
    std::string JudgeSkillAvailable(BattleShipController* ship) const;
    bool JudgeSkillAvailableAndShowSkillTrouble(BattleShipController* ship);
    // Holds one game-time pause level, which the callback's owner gives back.
    void PlaySkillBanner(const std::string& skillId, Global::CallBack callback);
    static void PlaySkillTrouble(const std::string& tid, Global::CallBack callback);
    // The use after payment: bar hidden, banner, the captain's line, the effect.
    void StartUse(BattleShipController* ship, bool isBarrageSkill);
    void ShowSkill(BattleShipController* ship, bool isBarrageSkill);
    void ShowBullet(BattleShipController* ship, float time, float timeScale);
    BattleShipController* JudgeHasBarrage() const;
    std::vector<BattleShipController*> GetFriendShips(const BattleShipController* ship) const;
    void CreateEffectAnim(const std::string& skillId, BattleShipController* ship, float destroyTime);
    void CreateEffectAnim(const std::shared_ptr<eng::Prefab>& skillAnim, BattleShipController* ship, float destroyTime);

    void PillagePower(BattleShipController* user);
    void GunneryPower(BattleShipController* user);
    void Charge(BattleShipController* user);
    void ChargeAll(BattleShipController* user);
    void MiraclePower(BattleShipController* user);
    void ChickenFire(BattleShipController* user);
    void LittleChickenFire(BattleShipController* user);
    void BigFire(BattleShipController* user);
    void DoubleFire(BattleShipController* user);
    void ContinuousFire(BattleShipController* user);
    void SectorFire(BattleShipController* user);
    void MachoTornado(BattleShipController* user);
    void Tornado(BattleShipController* user, float angle);
    void BigTornado(BattleShipController* user);
    void BigLightBall(BattleShipController* user);
    void BarrageFire(BattleShipController* user);

    // A timed step in scaled game time on the controller: slow motion stretches it, and it dies
    // with the battle.
    void After(float seconds, Global::CallBack action);

private:
    void EnemyCast();
    void ShowBar();
    void OneCannonShot(BattleShipController* user);
    // The battle's HUD and camera as the slow motion uses them.
    void ObserveUser(BattleShipController* user);
    void RecoverCamera();
    static float NormalBattleSpeed();
    // The banner panel with the skill's picture; its end calls `callback`.
    void BannerFor(const std::string& skillId, Global::CallBack callback);

    eng::TweenHandle slowTween_;
    bool hasSlowTween_ = false;
};
