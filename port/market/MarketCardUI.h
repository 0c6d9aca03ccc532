#pragma once
// The bargaining panel before a card duel: the merchant who will play, the purchase at stake and
// the player's duel record.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "world/GoodStuct.h"

class MarketCard;

class MarketCardUI : public SingletonBase<MarketCardUI> {
public:
    inline static const std::string PanelPath = "Port/Market/marketDiscount";
    inline static const std::string PanelName = "marketDiscount";

    eng::Ref<eng::GameObject> MarketCardPanel;
    DecendantsBag MarketCardPanelBag;
    eng::Ref<MarketCard> marketCard;
    GoodStuct good;

    void InitMarketCardPanel(GoodStuct goodInBag);
    void Refresh();
    // "#0.0" of the share of duels won, with "%"; "0%" before the first duel.
    static std::string WinPer(int32_t wins, int32_t losses);
};
