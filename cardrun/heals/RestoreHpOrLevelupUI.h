#pragma once
// Event 10 of the street run: heal or level a card up.
#include "cardrun/heals/HealChoice.h"
#include "shell/ui/SingletonBase.h"

class RestoreHpOrLevelupUI : public SingletonBase<RestoreHpOrLevelupUI>, public HealChoice {
public:
    RestoreHpOrLevelupUI() : HealChoice(RunMode::Street) {}

protected:
    void ResetSingleton() override { DestroyInstance(); }
    std::shared_ptr<HealChoice> Self() override { return shared_from_this(); }
};
