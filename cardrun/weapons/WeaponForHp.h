#pragma once
// The relic-for-HP trade: event 7 (17 HP, a port event) and start event 16 (15 HP, back to the NPC
// or the trial map). All four panels share this body and differ in cost, mode and ending.
#include <memory>
#include <string>

#include "cardrun/side/RunSide.h"
#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/UIHelper.h"

class WeaponForHp {
public:
    inline static const std::string PanelPath = "RLCard/lifesecretweapon";
    static constexpr float kTextAt = 0.5f;
    static constexpr float kGainAt = 1.35f;
    static constexpr float kEffectsAt = 3.55f;

    eng::Ref<eng::GameObject> GiveSecretweaponPanel;
    DecendantsBag giveSecretweaponPanelBag;
    std::string secretWeaponId;
    int hp;

    WeaponForHp(RunMode mode, bool startEvent, int cost) : hp(cost), mode_(mode), startEvent_(startEvent) {}
    virtual ~WeaponForHp() = default;

    void InitGiveSecretweaponUI();
    void InitUI();
    void AddEffect();
    void GiveWeapon();
    void GiveEvent();
    void DestroyPanel();

    // The bars' end value: (cur − cost) ÷ max × 100 in float, truncated; 0 when max is 0 or below.
    static int EndBar(int cur, int cost, int max);

protected:
    virtual std::shared_ptr<RogueLikeCardBag> Run() { return RunSide::Bag(mode_); }
    virtual void TakeRun() {}
    virtual std::shared_ptr<WeaponForHp> Self() = 0;

    RunMode mode_;
    bool startEvent_;
};
