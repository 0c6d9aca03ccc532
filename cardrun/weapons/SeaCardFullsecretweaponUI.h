#pragma once
// The trial's full relic bar, on the trial run the frame was handed.
#include <memory>

#include "cardrun/weapons/FullBar.h"
#include "shell/ui/SingletonBase.h"

class SeaCardFullsecretweaponUI : public SingletonBase<SeaCardFullsecretweaponUI>, public FullBar {
public:
    std::shared_ptr<RogueLikeCardBag> rogueLikeCardBag;

    SeaCardFullsecretweaponUI() : FullBar(RunMode::Trial) {}

protected:
    std::shared_ptr<RogueLikeCardBag> Run() override { return rogueLikeCardBag; }
    void TakeRun() override { rogueLikeCardBag = RunSide::Bag(RunMode::Trial); }
    void ResetSingleton() override { DestroyInstance(); }
    std::shared_ptr<FullBar> Self() override { return shared_from_this(); }
};
