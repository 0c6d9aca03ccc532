#pragma once
// The black market: the port's one special goods at a price free of tax and rates, for allies of
// enough nobility.
#include <optional>
#include <string>

#include "data/rows/trade/goodsConf.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "world/GoodStuct.h"

class BlackMarketUI : public SingletonBase<BlackMarketUI> {
public:
    inline static const std::string PanelPath = "Port/Market/BlackMarket";
    inline static const std::string PanelName = "BlackMarket";

    eng::Ref<eng::GameObject> blackMarketPane;
    DecendantsBag BlackMarketUIBag;
    int32_t canbuy = 0;
    GoodStuct good;
    goodsConf shopGood;  // its goodprice is the black-market unit price
    std::string shopGoodID;

    // Refuses (the mate's line) without money for one unit or free hold; otherwise the keeper
    // speaks and the panel opens.
    void InitBlackMarketUI();
    // The special goods' row priced for the black market; none without a row or a port.
    std::optional<goodsConf> GetShopGood();
    int32_t GetShopNum();
    void InitData();
    void Refresh();
    void Buy1();
    void Buy2();
    void Buy3();
    // Quantities of 0 or less do nothing.
    void Buy(int32_t num);
    void DestoryUI();
    int32_t GetNum() const { return 1; }
};
