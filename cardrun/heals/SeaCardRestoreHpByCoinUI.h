#pragma once
// The trial's heals: event 11 free with a "Z" card, and the free heal of event 10.
#include <memory>

#include "cardrun/heals/HealPanel.h"
#include "shell/ui/SingletonBase.h"

class SeaCardRestoreHpByCoinUI : public SingletonBase<SeaCardRestoreHpByCoinUI>, public HealPanel {
public:
    std::shared_ptr<RogueLikeCardBag> rogueLikeCardBag;

    SeaCardRestoreHpByCoinUI() : HealPanel(RunMode::Trial) {}

    void InitRestoreHpByCardPanle() { OpenPaidOrCardHeal(); }

protected:
    std::shared_ptr<RogueLikeCardBag> Run() override { return rogueLikeCardBag; }
    void TakeRun() override { rogueLikeCardBag = RunSide::Bag(RunMode::Trial); }
    void ResetSingleton() override { DestroyInstance(); }
    std::shared_ptr<HealPanel> Self() override { return shared_from_this(); }
};
