/*
 * Sets up the shared relic-for-HP trade as a trial port event: TakeRun stores the run handle at
 * opening, and the HP check, payment and relic then go through that handle by way of Run.
 */
#pragma once
// Event 7 of the trial: a relic for 17 HP.
#include <memory>

#include "cardrun/weapons/WeaponForHp.h"
#include "shell/ui/SingletonBase.h"

class SeaCardLifesecretweaponUI : public SingletonBase<SeaCardLifesecretweaponUI>, public WeaponForHp {
public:
    std::shared_ptr<RogueLikeCardBag> rogueLikeCardBag;

    SeaCardLifesecretweaponUI() : WeaponForHp(RunMode::Trial, false, 17) {}

protected:
    std::shared_ptr<RogueLikeCardBag> Run() override { return rogueLikeCardBag; }
    void TakeRun() override { rogueLikeCardBag = RunSide::Bag(RunMode::Trial); }
    std::shared_ptr<WeaponForHp> Self() override { return shared_from_this(); }
};
