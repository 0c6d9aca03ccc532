#pragma once
// The bargaining panel's component: the opponent by the size of the purchase and the way into the
// duel.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "port/BasePortWelcome.h"
#include "world/GoodStuct.h"

class MarketCard : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(MarketCard)
public:
    GoodStuct goods;
    BasePortWelcome baseInfo{PortBuildId::market};

    // "market_" + the class of the total: C below 5000, B to 10000, A to 40000, S to 80000, SS above.
    static std::string ChooseBoss(int64_t price);
    // Nothing at stake; the purchase waits in the port's hand-over while "Card" plays. A deck that
    // does not read ends the bargain before it starts.
    void IntoCardBattle();
    bool InitMarketCards();
    // Closes the panel and its back button; the confirmation is on top again.
    static void DestoryMarketCardUI();
};
