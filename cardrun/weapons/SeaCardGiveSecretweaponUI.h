#pragma once
// Event 5 of the trial: a relic for nothing, on the trial run the frame was handed.
#include <memory>

#include "cardrun/weapons/SecretweaponGrant.h"
#include "shell/ui/SingletonBase.h"

class SeaCardGiveSecretweaponUI : public SingletonBase<SeaCardGiveSecretweaponUI>, public SecretweaponGrant {
public:
    std::shared_ptr<RogueLikeCardBag> rogueLikeCardBag;

    SeaCardGiveSecretweaponUI() : SecretweaponGrant(RunMode::Trial) {}

protected:
    std::shared_ptr<RogueLikeCardBag> Run() override { return rogueLikeCardBag; }
    void TakeRun() override { rogueLikeCardBag = RunSide::Bag(RunMode::Trial); }
    void ResetSingleton() override { DestroyInstance(); }
    std::shared_ptr<SecretweaponGrant> Self() override { return shared_from_this(); }
};
