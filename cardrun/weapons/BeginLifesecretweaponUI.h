#pragma once
// Start event 16 of a street run: a relic for 15 HP. Its GetWeaponId is the street relic choice of every relic event.
#include <memory>
#include <string>

#include "cardrun/weapons/WeaponForHp.h"
#include "shell/ui/SingletonBase.h"

class BeginLifesecretweaponUI : public SingletonBase<BeginLifesecretweaponUI>, public WeaponForHp {
public:
    BeginLifesecretweaponUI() : WeaponForHp(RunMode::Street, true, 15) {}

    // "" when no relic can be offered here.
    std::string GetWeaponId();

protected:
    std::shared_ptr<WeaponForHp> Self() override { return shared_from_this(); }
};
