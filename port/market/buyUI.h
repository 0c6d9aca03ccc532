#pragma once
// The goods list: the port's regular goods at this port's buy price, with its stock.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "port/BasePortWelcome.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "world/GoodStuct.h"

class Buy;

class buyUI : public SingletonBase<buyUI> {
public:
    inline static const std::string PanelPath = "Port/Market/marketwindownewbuy";
    inline static const std::string PanelName = "marketwindownewbuy";

    eng::Ref<eng::GameObject> BuyPanel;
    DecendantsBag BuyPanelBag;
    eng::Ref<Buy> buy;
    std::vector<GoodStuct> goodList;
    BasePortWelcome baseInfo{PortBuildId::market};

    // Pushes the list, wires it and fills it from the port's current stock.
    void ShowBuy();
    void InitData();
    void BackFun();
    // Line i (from 1) of the list to its quantity panel; nothing past the list.
    void ChooseLine(size_t i);
};
