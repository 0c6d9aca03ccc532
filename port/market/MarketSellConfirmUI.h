/*
 * Declares the panel between a cargo stack's detail and its sale; `good` and `price` are set on
 * opening and read when the player agrees.
 */
#pragma once
// The sale confirmation: the whole stack for its total.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "world/GoodStuct.h"

class MarketSellConfirmUI : public SingletonBase<MarketSellConfirmUI> {
public:
    inline static const std::string PanelPath = "Port/Market/marketSeilWindow";
    inline static const std::string PanelName = "marketSeilWindow";

    eng::Ref<eng::GameObject> MarketSellConfirmPanel;
    DecendantsBag MarketSellConfirmPanelBag;
    GoodStuct good;
    int64_t price = 0;  // the total received

    void InitMarketSeilConfirm(GoodStuct goodInBag);
    // Works out `price` from `good`, so `good` has to be set first.
    void Init();
    void SeilGoods();
    void OnClickBack();
};
