#pragma once
// Start event 13 of a street run: +10 maximum and current HP.
#include "cardrun/attributes/MaxHpBonus.h"
#include "shell/ui/SingletonBase.h"

class AddMaxHpUI : public SingletonBase<AddMaxHpUI>, public MaxHpBonus {
public:
    AddMaxHpUI() : MaxHpBonus(RunMode::Street) {}

protected:
    std::shared_ptr<MaxHpBonus> Self() override { return shared_from_this(); }
};
