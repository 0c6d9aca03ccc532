#pragma once
// The held relics popup the card chat's relic bar opens (placeholder until the relic events come):
// it says so once and opens nothing.
#include <memory>
#include <vector>

#include "cards/SecretWeapon.h"
#include "shell/log/NotBuiltYet.h"
#include "shell/ui/SingletonBase.h"

class SecretweaponinfoUI : public SingletonBase<SecretweaponinfoUI> {
public:
    void ShowSecretweaponinfoUI(const std::vector<std::shared_ptr<SecretWeapon>>&) {
        NotBuiltYet("SecretweaponinfoUI::ShowSecretweaponinfoUI");
    }
};
