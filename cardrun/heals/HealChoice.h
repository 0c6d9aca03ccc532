#pragma once
// Event 10: a free heal or a card level-up. Back from either returns here; the event ends once,
// when one is carried out or the choice is given up. The street panel and its trial twin share
// this body.
#include <memory>
#include <string>

#include "cardrun/side/RunSide.h"
#include "engine/core/GameObject.h"
#include "shell/ui/UIHelper.h"

class HealChoice {
public:
    inline static const std::string PanelPath = "RLCard/selectevent";

    eng::Ref<eng::GameObject> restoreHpOrLevelPanle;
    DecendantsBag restoreHpOrLevelBag;

    explicit HealChoice(RunMode mode) : mode_(mode) {}
    virtual ~HealChoice() = default;

    void InitRestoreHpOrLevelPanle();
    // The row, the choice panel and the background.
    void DestroyPanel();
    void GiveUpEvent();

protected:
    virtual std::shared_ptr<RogueLikeCardBag> Run() { return RunSide::Bag(mode_); }
    virtual void TakeRun() {}
    virtual void ResetSingleton() = 0;
    virtual std::shared_ptr<HealChoice> Self() = 0;

    RunMode mode_;
};
