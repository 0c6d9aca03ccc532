#pragma once
// Start event 16 of a trial run: a relic for 15 HP. Its GetWeaponId is the trial relic choice of every relic event.
#include <memory>
#include <string>

#include "cardrun/weapons/WeaponForHp.h"
#include "shell/ui/SingletonBase.h"

class SeaCardBeginLifesecretweaponUI : public SingletonBase<SeaCardBeginLifesecretweaponUI>, public WeaponForHp {
public:
    std::shared_ptr<RogueLikeCardBag> rogueLikeCardBag;

    SeaCardBeginLifesecretweaponUI() : WeaponForHp(RunMode::Trial, true, 15) {}

    // "" when no relic can be offered here.
    std::string GetWeaponId();

protected:
    std::shared_ptr<RogueLikeCardBag> Run() override { return rogueLikeCardBag; }
    void TakeRun() override { rogueLikeCardBag = RunSide::Bag(RunMode::Trial); }
    std::shared_ptr<WeaponForHp> Self() override { return shared_from_this(); }
};
