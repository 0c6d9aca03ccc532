/*
 * Sells one special good of the port at its black-market price. InitBlackMarketUI picks and prices
 * the good and tests money and hold before it opens the panel. Refresh turns money, stock and free
 * hold into canbuy and prepares a purchase line; the three buy buttons take a share of canbuy, and
 * Buy passes a copy of that line to MarketConfirmUI. No money or goods change hands in this code.
 */
#include "port/market/BlackMarketUI.h"

#include <algorithm>

#include "data/player/UserData.h"
#include "port/market/MarketConfirmUI.h"
#include "port/market/MarketPort.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIManager.h"
#include "shell/util/StringUtil.h"
#include "world/DataComputeUtil.h"
#include "world/PortInfo.h"
#include "world/market/MarketRules.h"

void BlackMarketUI::InitBlackMarketUI() {
    auto conf = MarketPort::Conf("BlackMarketUI::InitBlackMarketUI");
    if (!conf) return;
    // Only the first entry of bgoods is offered. An empty list leaves the id "0", and the panel
    // then opens only if a goods row has that id.
    shopGoodID = conf->bgoods.empty() ? "0" : conf->bgoods.front();
    auto row = GetShopGood();
    if (!row) return;
    shopGood = *row;
    // No stock check here: an empty stock opens the panel with nothing to buy.
    constexpr int32_t kAnyStock = 1;
    // A refusal returns before the keeper speaks and before a panel is pushed. The price used is
    // the one GetShopGood has just written into shopGood.
    if (!MarketRules::CheckOrSay(MarketRules::CanBuyCount(MarketRules::Money(), shopGood.goodprice), kAnyStock,
                                 DataComputeUtil::CountStorage(0)))
        return;
    InitData();
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<BlackMarketUI>::DestroyInstance);
    if (!panel) return;
    blackMarketPane = panel;
    BlackMarketUIBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    const DecendantsBag& bag = BlackMarketUIBag;
    DialogParts::OnClick(bag, PanelPath, "exit_button", [] { BlackMarketUI::GetInstance()->DestoryUI(); });
    DialogParts::OnClick(bag, PanelPath, "Btn_1", [] { BlackMarketUI::GetInstance()->Buy1(); });
    DialogParts::OnClick(bag, PanelPath, "Btn_2", [] { BlackMarketUI::GetInstance()->Buy2(); });
    DialogParts::OnClick(bag, PanelPath, "Btn_3", [] { BlackMarketUI::GetInstance()->Buy3(); });
    Refresh();
}

std::optional<goodsConf> BlackMarketUI::GetShopGood() {
    PortInfo* port = MarketPort::Info("BlackMarketUI::GetShopGood");
    if (!port) return std::nullopt;
    auto row = goodsConf::ById(shopGoodID);
    if (!row) return std::nullopt;  // the row reader has named the fault
    // Overwrites the table price in this copy of the row, so the affordable count, the price label
    // and the purchase line all work with the same figure.
    row->goodprice = DataComputeUtil::ToCoins(DataComputeUtil::GetBGoodsPrice(*row, *port));
    return row;
}

int32_t BlackMarketUI::GetShopNum() {
    PortInfo* port = MarketPort::Info("BlackMarketUI::GetShopNum");
    if (!port) return 0;
    auto it = port->bGoodsList.find(shopGoodID);
    // An id that is not in the list means a stock of 0. Using find keeps the lookup from adding an
    // entry, as the index operator would.
    return it == port->bGoodsList.end() ? 0 : it->second;
}

void BlackMarketUI::InitData() {
    std::string line = LanguageUtil::get("chatId_229");
    StringUtil::ReplaceAll(line, "{good}", LanguageUtil::get(shopGood.good));
    MarketRules::KeeperSays(line);
}

void BlackMarketUI::Refresh() {
    const int32_t stock = GetShopNum();
    const int32_t space = DataComputeUtil::CountStorage(0);
    // The tightest limit wins: money for 12, a stock of 8 and room for 20 give 8. The outer max
    // turns a negative limit into 0.
    canbuy = std::max(0, std::min({MarketRules::CanBuyCount(MarketRules::Money(), shopGood.goodprice), stock, space}));
    const DecendantsBag& bag = BlackMarketUIBag;
    DialogParts::SetText(bag, PanelPath, "nameTxt", LanguageUtil::get(shopGood.good));
    DialogParts::SetText(bag, PanelPath, "typeTxt", MarketRules::GroupText(shopGood));
    DialogParts::SetText(bag, PanelPath, "storeTxt", std::to_string(space));
    DialogParts::SetText(bag, PanelPath, "pieceTxt", std::to_string(shopGood.goodprice));
    const int32_t honor = Grid::userData ? Grid::userData->rank.GetContribution(Grid::userData->rank.countryType) : 0;
    DialogParts::SetText(bag, PanelPath, "honorTxt", std::to_string(honor));
    DialogParts::SetText(bag, PanelPath, "numTxt", std::to_string(stock));
    DialogParts::SetText(bag, PanelPath, "tishiTxt", MarketRules::HintText(canbuy));
    // These labels use the same shares as Buy1 and Buy2; change both together, or a button will
    // buy another amount than it shows.
    DialogParts::SetText(bag, PanelPath, "oneTxt", MarketRules::ButtonText(MarketRules::Share(canbuy, 0.25)));
    DialogParts::SetText(bag, PanelPath, "twoTxt", MarketRules::ButtonText(MarketRules::Share(canbuy, 0.5)));
    DialogParts::SetText(bag, PanelPath, "threeTxt", MarketRules::ButtonText(canbuy));
    // Starts from an empty line so nothing from an earlier refresh remains. The quantity set below
    // is the whole stock, and Buy replaces it with the chosen one.
    good = GoodStuct{};
    good.isSpel = false;
    good.price = good.initialPrice = shopGood.goodprice;
    good.id = shopGoodID;
    good.name = shopGood.good;
    good.num = stock;
}

void BlackMarketUI::Buy1() { Buy(MarketRules::Share(canbuy, 0.25)); }
void BlackMarketUI::Buy2() { Buy(MarketRules::Share(canbuy, 0.5)); }
void BlackMarketUI::Buy3() { Buy(canbuy); }

void BlackMarketUI::Buy(int32_t num) {
    // With canbuy at 0 the buttons end here, and the panel stays open.
    if (num <= 0) return;
    // Copied before the pop, because closing the panel destroys this singleton together with its
    // purchase line.
    GoodStuct line = good;
    line.num = num;
    UIManager::PopSpecifiedUI(PanelName);
    MarketConfirmUI::GetInstance()->InitMarketConfirm(std::move(line));
}

void BlackMarketUI::DestoryUI() { UIManager::PopSpecifiedUI(PanelName); }
