/*
 * Binds the shared maximum-HP panel to the trial run and holds that run's bag while the panel
 * works.
 */
#pragma once
// Start event 13 of a trial run: +10 maximum and current HP.
#include <memory>

#include "cardrun/attributes/MaxHpBonus.h"
#include "shell/ui/SingletonBase.h"

class SeaCardAddMaxHpUI : public SingletonBase<SeaCardAddMaxHpUI>, public MaxHpBonus {
public:
    std::shared_ptr<RogueLikeCardBag> rogueLikeCardBag;

    SeaCardAddMaxHpUI() : MaxHpBonus(RunMode::Trial) {}

protected:
    // Null until TakeRun has stored the bag, which InitAddMaxHpUI does first.
    std::shared_ptr<RogueLikeCardBag> Run() override { return rogueLikeCardBag; }
    void TakeRun() override { rogueLikeCardBag = RunSide::Bag(RunMode::Trial); }
    std::shared_ptr<MaxHpBonus> Self() override { return shared_from_this(); }
};
