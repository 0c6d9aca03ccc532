/*
 * Opens the market hall and guards the step from the goods list to the quantity panel.
 */
#include "port/market/MarketMainUI.h"

#include "data/rows/Enums.h"
#include "port/market/MarketPort.h"
#include "port/market/MarketUI.h"
#include "port/market/MarketbuyUI.h"
#include "port/market/buyUI.h"
#include "shell/ui/UIManager.h"
#include "story/TaskBag.h"
#include "world/DataComputeUtil.h"
#include "world/market/MarketRules.h"

void MarketMainUI::ShowMarket() {
    UIManager::Clear();
    // Comes after Clear, which would otherwise take the new hall down too.
    MarketUI::GetInstance()->InitUI();
    TaskBag::CheckStory("2", MarketPort::PortId(), "2", nullptr, CountryType::Country_None, true);
}

void MarketMainUI::ShowMarketBuyPane(GoodStuct good) {
    const int32_t canBuy = MarketRules::CanBuyCount(MarketRules::Money(), good.price);
    // CheckOrSay tells the player the reason itself, so a failure needs nothing more here.
    if (!MarketRules::CheckOrSay(canBuy, good.num, DataComputeUtil::CountStorage(0))) return;
    // The list is closed here; MarketbuyUI::DestoryPanel opens it again when the player backs out.
    UIManager::PopSpecifiedUI(buyUI::PanelName);
    MarketbuyUI::GetInstance()->ShowMarketBuyPane(std::move(good));
}
