#pragma once
// The goods list's component: the lines of the port's regular goods and the speaker's line on
// this port's prices.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "world/GoodStuct.h"

class PortInfo;
class goodsConf;

class Buy : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(Buy)
public:
    std::vector<GoodStuct> goodList;

    // One line per goods id the port stocks, in the stock's order: stock, name, this port's rate
    // and buy price. Empty without a port; a goods id without a row is skipped after its error.
    std::vector<GoodStuct> InitData();
    // "Tid_716" naming the port's specialty, then a line on the player's standing here.
    std::string GetNpcChat();
    // The port's rate of the goods' group.
    float GetCostPer(const goodsConf& goods);
    // The same for a given port, for the lists and the tests.
    static std::vector<GoodStuct> Lines(PortInfo& port);
    static std::string NpcChat(PortInfo& port, const std::string& specialtyId);
};
