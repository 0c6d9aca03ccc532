#pragma once
// The fishing uncle, who buys one batch of the port's fish each half year.
#include <string>

#include "shell/ui/SingletonBase.h"

class FishingUncleUI : public SingletonBase<FishingUncleUI> {
public:
    void InitFishingUncleUI(const std::string& fishid);
    void BuyFish(const std::string& fishid, int num);
};
