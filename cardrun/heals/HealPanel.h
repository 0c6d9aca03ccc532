#pragma once
// The heals: 23 % of the run's maximum HP, paid in the street (event 11), free with a "Z" card in
// the trial (event 11), or free as one branch of event 10. The street panel and its trial twin share
// this body.
#include <memory>
#include <string>

#include "cardrun/side/RunSide.h"
#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/UIHelper.h"

class HealPanel {
public:
    inline static const std::string PanelPath = "RLCard/replylife";
    static constexpr int kPrice = 5000;
    static constexpr float kHealAt = 1.0f;
    static constexpr float kCloseAt = 3.5f;
    static constexpr float kToastAt = 1.8f;

    eng::Ref<eng::GameObject> restoreHpByCoinPanle;
    DecendantsBag restoreHpByCoinBag;
    float hp = 0.23f;

    explicit HealPanel(RunMode mode) : mode_(mode) {}
    virtual ~HealPanel() = default;

    // The free heal of event 10.
    void InitRestoreHpPanle();
    void RefreshUI();
    void Effect(Global::CallBack callback1, Global::CallBack callback2, Global::CallBack callback3);
    void DestoryPanel();

    // The whole-number part of the float product share × max HP.
    static int HealAmount(float share, int maxHp);
    // What the bars are set to: (cur + amount) ÷ max × 100, not limited to 100; 0 when max ≤ 0.
    static float HealBar(int cur, int amount, int maxHp);
    // The street price: halved (rounding down) while "secretweapon_1" is held.
    static int PriceFor(bool holdsHalfPrice) { return holdsHalfPrice ? kPrice / 2 : kPrice; }

protected:
    // Event 11 of the mode.
    void OpenPaidOrCardHeal();
    virtual std::shared_ptr<RogueLikeCardBag> Run() { return RunSide::Bag(mode_); }
    virtual void TakeRun() {}
    virtual void ResetSingleton() = 0;
    virtual std::shared_ptr<HealPanel> Self() = 0;
    eng::GameObject* Push();
    // Bars, sound and the timed steps of a heal of `amount`; `at18` runs at 1.8 s, `close` at 3.5 s.
    void Heal(int amount, Global::CallBack at18, Global::CallBack close);

    RunMode mode_;
    int freeAmount_ = 0;  // event 10's heal, fixed when its panel opens
};
