#pragma once
// The purchase confirmation: the line, its total, the bargaining offer and the trade.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "world/GoodStuct.h"

class MarketConfirm;

class MarketConfirmUI : public SingletonBase<MarketConfirmUI> {
public:
    inline static const std::string PanelPath = "Port/Market/marketBuyWindow";
    inline static const std::string PanelName = "marketBuyWindow";

    eng::Ref<eng::GameObject> MarketConfirmPanel;
    DecendantsBag MarketConfirmPanelBag;
    GoodStuct good;
    int64_t price = 0;  // the total to pay
    eng::Ref<MarketConfirm> marketConfirm;

    void InitMarketConfirm(GoodStuct goodInBag);
    // Fills the panel; back from a won bargain the total is the discounted one, bargaining is off
    // and the bargain is over.
    void Init();
    // A fourth goods kind is refused here; otherwise the trade runs.
    void BuyGoods();
    void OnClickBack();
    // The bargaining offer: a deck of fewer than 10 cards cannot duel.
    void OnClickSeil();
    void InitMarketCardPanle();
};
