#pragma once
// The street run's heals: event 11 for coins, and the free heal of event 10.
#include "cardrun/heals/HealPanel.h"
#include "shell/ui/SingletonBase.h"

class RestoreHpByCoinUI : public SingletonBase<RestoreHpByCoinUI>, public HealPanel {
public:
    RestoreHpByCoinUI() : HealPanel(RunMode::Street) {}

    void InitRestoreHpByCoinsPanle() { OpenPaidOrCardHeal(); }

protected:
    void ResetSingleton() override { DestroyInstance(); }
    std::shared_ptr<HealPanel> Self() override { return shared_from_this(); }
};
