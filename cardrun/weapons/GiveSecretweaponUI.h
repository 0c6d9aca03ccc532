#pragma once
// Event 5 of the street run: a relic for nothing. Its weaponEffect and PlayMAndDoSomeThing serve
// every street relic event.
#include "cardrun/weapons/SecretweaponGrant.h"
#include "shell/ui/SingletonBase.h"

class GiveSecretweaponUI : public SingletonBase<GiveSecretweaponUI>, public SecretweaponGrant {
public:
    GiveSecretweaponUI() : SecretweaponGrant(RunMode::Street) {}

protected:
    void ResetSingleton() override { DestroyInstance(); }
    std::shared_ptr<SecretweaponGrant> Self() override { return shared_from_this(); }
};
