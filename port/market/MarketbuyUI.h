#pragma once
// The quantity panel: a quarter, a half or all of what money, stock and free hold allow.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "world/GoodStuct.h"

class MarketbuyUI : public SingletonBase<MarketbuyUI> {
public:
    inline static const std::string PanelPath = "Port/Market/marketbuy";
    inline static const std::string PanelName = "marketbuy";

    eng::Ref<eng::GameObject> MarketbuyPanel;
    DecendantsBag MarketbuyPanelBag;
    GoodStuct good;
    int32_t CanBuyCount = 0;  // units the money pays for
    int32_t tureBuy = 0;      // the most units on offer

    void ShowMarketBuyPane(GoodStuct good);
    void InitData();
    void Buy1();
    void Buy2();
    void Buy3();
    // A quantity of 0 or less says why nothing can be bought, or does nothing when a purchase
    // could go on; otherwise the line with that quantity goes to the confirmation.
    void Buy(int32_t num);
    // Back to a fresh goods list.
    void DestoryPanel();
    void setData(GoodStuct g) { good = std::move(g); }
    void Refresh() {}
    void GetTureBuy() {}
};
