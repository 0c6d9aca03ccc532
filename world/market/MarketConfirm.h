#pragma once
// The confirmation's component: the trade itself.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "world/GoodStuct.h"

class MarketConfirm : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(MarketConfirm)
public:
    // Runs the port's regular or black-market purchase of `goodInBag` for the total `price`; only a
    // purchase that happened plays "buy" and the mate's "chatId_210". A total above the player's
    // money is refused before the port is asked. True when the goods were bought.
    static bool BuyGoods(const GoodStuct& goodInBag, int64_t price);
};
