#pragma once
// The detail of one cargo stack: what this port pays, against what it cost.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "world/GoodStuct.h"

class MarketSellUI : public SingletonBase<MarketSellUI> {
public:
    inline static const std::string PanelPath = "Port/Market/marketsale";
    inline static const std::string PanelName = "marketsale";

    eng::Ref<eng::GameObject> MarketSellPanel;
    DecendantsBag MarketSellPanelBag;
    GoodStuct good;

    void ShowMarketSeilPane(GoodStuct good);
    void InitData();
    // A stack with units goes to the confirmation; nothing otherwise.
    void Seil();
    void DestoryPanel();
    void setData(GoodStuct g) { good = std::move(g); }
    void Refresh() {}
};
