/*
 * Binds the shared relic bar to the street run and to a singleton that is destroyed when the panel
 * closes.
 */
#pragma once
// The street run's full relic bar.
#include "cardrun/weapons/FullBar.h"
#include "shell/ui/SingletonBase.h"

class FullsecretweaponUI : public SingletonBase<FullsecretweaponUI>, public FullBar {
public:
    FullsecretweaponUI() : FullBar(RunMode::Street) {}

protected:
    void ResetSingleton() override { DestroyInstance(); }
    std::shared_ptr<FullBar> Self() override { return shared_from_this(); }
};
