#pragma once
// The street run's held relics popup (from the card chat's relic bar).
#include "cardrun/weapons/WeaponInfoPopup.h"
#include "shell/ui/SingletonBase.h"

class SecretweaponinfoUI : public SingletonBase<SecretweaponinfoUI>, public WeaponInfoPopup {
public:
    SecretweaponinfoUI() : WeaponInfoPopup(RunMode::Street) {}
};
