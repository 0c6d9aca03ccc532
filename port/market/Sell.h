#pragma once
// The cargo list's component: the fleet's stacks priced at this port, the speaker's line on what
// the port wants, and the sale.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "port/BasePortWelcome.h"
#include "world/GoodStuct.h"

class PortConf;
class PortInfo;

class Sell : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(Sell)
public:
    BasePortWelcome baseInfo{PortBuildId::market};
    std::vector<GoodStuct> goods;

    // Writes this port's rate and sell price into each of the fleet's own stacks (the purchase
    // price stays) and lists them.
    std::vector<GoodStuct> InitData();
    std::string GetNpcChat();
    // What the port wants and how eagerly.
    std::string GetLgoodNum();
    // The same for a given port, for the list and the tests.
    static std::vector<GoodStuct> Price(PortInfo& port);
    static std::string LgoodLine(const PortConf& conf, const PortInfo& port);
    // Sells the whole stack for `price`; only a sale that happened rebuilds the list (or leaves the
    // hall on top when the hold is empty) and has the mate say "chatId_211". True when sold.
    static bool SeilGoods(const GoodStuct& goodInBag, int64_t price);
};
