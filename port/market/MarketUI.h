#pragma once
// The market hall: the market's speaker with this quarter's news, and the ways on to buying,
// selling and, where the port keeps one, the black market.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class Market;

class MarketUI : public SingletonBase<MarketUI> {
public:
    inline static const std::string PanelPath = "Port/Market/marketUI";

    eng::Ref<eng::GameObject> MarketPanel;
    DecendantsBag MarketPanelBag;
    eng::Ref<Market> market;

    // Pushes the hall with the inner HUD, the fleet picture and the back button, then fills it.
    void InitUI();
    void Refresh();
    // "\n" + "chatId_504" naming this quarter's goods group and whether its price goes up or
    // down; empty with no effect drawn (or a row that cannot be read).
    static std::string QualityStr();
    // The hall's black-market button: the panel opens when the entry check lets the player in.
    void InitBlackMarketUI();
};
