/*
 * Opens the market screen and leads from a chosen line of goods to the purchase panel, once
 * MarketRules finds that money, stock and hold space allow it.
 */
#include "world/market/MarketMainUI.h"

#include "data/rows/Enums.h"
#include "shell/ui/UIManager.h"
#include "story/TaskBag.h"
#include "world/DataComputeUtil.h"
#include "world/market/MarketPort.h"
#include "world/market/MarketRules.h"
#include "world/market/MarketUI.h"
#include "world/market/MarketbuyUI.h"
#include "world/market/buyUI.h"

void MarketMainUI::ShowMarket() {
    // Clearing comes before the market panel is set up, so it acts on the earlier screens.
    UIManager::Clear();
    MarketUI::GetInstance()->InitUI();
    TaskBag::CheckStory("2", MarketPort::PortId(), "2", nullptr, CountryType::Country_None, true);
}

void MarketMainUI::ShowMarketBuyPane(GoodStuct good) {
    const int32_t canBuy = MarketRules::CanBuyCount(MarketRules::Money(), good.price);
    // The check runs before buyUI is popped, so a refusal leaves that panel open.
    if (!MarketRules::CheckOrSay(canBuy, good.num, DataComputeUtil::CountStorage(0))) return;
    UIManager::PopSpecifiedUI(buyUI::PanelName);
    MarketbuyUI::GetInstance()->ShowMarketBuyPane(std::move(good));
}
