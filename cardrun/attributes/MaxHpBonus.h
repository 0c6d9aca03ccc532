#pragma once
// Start event 13: +10 to the run's maximum and current HP. It belongs to no port: it marks and
// counts nothing and hands over to the NPC (street) or the run map (trial) either way. The street
// panel and its trial twin share this body.
#include <memory>
#include <string>

#include "cardrun/side/RunSide.h"
#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/UIHelper.h"

class MaxHpBonus {
public:
    inline static const std::string PanelPath = "RLCard/addmaxlife";
    static constexpr int kBonus = 10;

    eng::Ref<eng::GameObject> addMaxHpPanel;
    DecendantsBag addMaxHpBag;

    explicit MaxHpBonus(RunMode mode) : mode_(mode) {}
    virtual ~MaxHpBonus() = default;

    void InitAddMaxHpUI();
    void InitUI();
    void AddEffect(Global::CallBack callback1, Global::CallBack callback2);
    void DestroyPanel();

protected:
    virtual std::shared_ptr<RogueLikeCardBag> Run() { return RunSide::Bag(mode_); }
    virtual void TakeRun() {}
    virtual std::shared_ptr<MaxHpBonus> Self() = 0;

    RunMode mode_;
};
