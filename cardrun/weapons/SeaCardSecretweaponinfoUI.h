#pragma once
// The trial's held relics popup (from the trial map's relic bar).
#include "cardrun/weapons/WeaponInfoPopup.h"
#include "shell/ui/SingletonBase.h"

class SeaCardSecretweaponinfoUI : public SingletonBase<SeaCardSecretweaponinfoUI>, public WeaponInfoPopup {
public:
    SeaCardSecretweaponinfoUI() : WeaponInfoPopup(RunMode::Trial) {}
};
