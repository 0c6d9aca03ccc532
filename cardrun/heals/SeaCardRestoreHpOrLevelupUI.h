/*
 * Trial form of the heal-or-level-up choice: HealChoice carries the logic, while this class
 * supplies the mode, the singleton and the run. Run hands back the stored pointer, so TakeRun has
 * to fill it first.
 */
#pragma once
// Event 10 of the trial: heal or level a card up.
#include <memory>

#include "cardrun/heals/HealChoice.h"
#include "shell/ui/SingletonBase.h"

class SeaCardRestoreHpOrLevelupUI : public SingletonBase<SeaCardRestoreHpOrLevelupUI>, public HealChoice {
public:
    std::shared_ptr<RogueLikeCardBag> rogueLikeCardBag;

    SeaCardRestoreHpOrLevelupUI() : HealChoice(RunMode::Trial) {}

protected:
    std::shared_ptr<RogueLikeCardBag> Run() override { return rogueLikeCardBag; }
    void TakeRun() override { rogueLikeCardBag = RunSide::Bag(RunMode::Trial); }
    void ResetSingleton() override { DestroyInstance(); }
    std::shared_ptr<HealChoice> Self() override { return shared_from_this(); }
};
