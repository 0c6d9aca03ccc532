/*
 * Sets up the card duel that a player bargains with. The component holds the goods line; from its
 * total it picks an opponent's deck, leaves the purchase and a location mark in PortSceneInitData,
 * and loads the scene "Card". MarketConfirmUI::Init later reads that mark as its sign to apply the
 * discount, so a duel that cannot start has to take it back.
 */
#include "port/market/MarketCard.h"

#include <memory>

#include "port/market/MarketCardUI.h"
#include "port/market/MarketPort.h"
#include "shell/log/tLog.h"
#include "shell/scene/CardSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "world/market/MarketRules.h"

REGISTER_COMPONENT(MarketCard);

// The lowest bound is exclusive and the others inclusive: 4999 gives "market_C", 5000 and 10000
// both give "market_B", and 10001 gives "market_A".
std::string MarketCard::ChooseBoss(int64_t price) {
    const char* cls = price < 5000 ? "C" : price <= 10000 ? "B" : price <= 40000 ? "A" : price <= 80000 ? "S" : "SS";
    return std::string("market_") + cls;
}

void MarketCard::IntoCardBattle() {
    CardSceneInitData::money = 0;
    PortSceneInitData::portLocationType = PortBuildId::market;
    if (!InitMarketCards()) {
        // If the mark stayed on market, the next confirmation would grant the discount without a
        // duel.
        PortSceneInitData::portLocationType = PortBuildId::main;
        PortSceneInitData::BuyGoods.reset();
        return;
    }
    LoadingSceneManager::LoadingScene("Card");
}

bool MarketCard::InitMarketCards() {
    PortSceneInitData::BuyGoods = std::make_shared<GoodStuct>(goods);
    const std::string deck = ChooseBoss(MarketRules::Total(goods.num, goods.price));
    if (CardSceneInitData::InitBattle(deck, CardBattleType::marketBattle, "")) return true;
    tLog::LogError("MarketCard::InitMarketCards: the bargaining deck \"" + deck + "\" does not read; no duel", "");
    return false;
}

void MarketCard::DestoryMarketCardUI() {
    // Taken down in the reverse of the order in which InitMarketCardPanel puts them up.
    UIManager::PopSpecifiedUI(MarketPort::kBackButton);
    UIManager::PopSpecifiedUI(MarketCardUI::PanelName);
}
