#pragma once
// Event 7 of the street run: a relic for 17 HP.
#include <memory>

#include "cardrun/weapons/WeaponForHp.h"
#include "shell/ui/SingletonBase.h"

class LifesecretweaponUI : public SingletonBase<LifesecretweaponUI>, public WeaponForHp {
public:
    LifesecretweaponUI() : WeaponForHp(RunMode::Street, false, 17) {}

protected:
    std::shared_ptr<WeaponForHp> Self() override { return shared_from_this(); }
};
