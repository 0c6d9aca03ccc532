/*
 * Lets the player choose how much of a goods line to buy. InitData works out the largest possible
 * purchase, and the three buttons offer a quarter, a half or the whole of it. Buy copies the line
 * with the chosen amount and passes it to MarketConfirmUI; leaving by the exit button brings the
 * goods list back.
 */
#include "port/market/MarketbuyUI.h"

#include <algorithm>

#include "data/rows/trade/goodsConf.h"
#include "port/market/MarketConfirmUI.h"
#include "port/market/buyUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIManager.h"
#include "world/DataComputeUtil.h"
#include "world/market/MarketRules.h"

void MarketbuyUI::ShowMarketBuyPane(GoodStuct g) {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<MarketbuyUI>::DestroyInstance);
    if (!panel) return;
    MarketbuyPanel = panel;
    setData(std::move(g));
    MarketbuyPanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    const DecendantsBag& bag = MarketbuyPanelBag;
    DialogParts::OnClick(bag, PanelPath, "exit_button", [] { MarketbuyUI::GetInstance()->DestoryPanel(); });
    DialogParts::OnClick(bag, PanelPath, "Btn_1", [] { MarketbuyUI::GetInstance()->Buy1(); });
    DialogParts::OnClick(bag, PanelPath, "Btn_2", [] { MarketbuyUI::GetInstance()->Buy2(); });
    DialogParts::OnClick(bag, PanelPath, "Btn_3", [] { MarketbuyUI::GetInstance()->Buy3(); });
    InitData();
}

void MarketbuyUI::InitData() {
    // Kept as a member because Buy needs it again to explain an empty purchase.
    CanBuyCount = MarketRules::CanBuyCount(MarketRules::Money(), good.price);
    const int32_t space = DataComputeUtil::CountStorage(0);
    // The tightest of money, stock and free hold decides, and never less than zero: 40 affordable,
    // 25 in stock and room for 10 give 10, while a negative hold gives 0.
    tureBuy = std::max(0, std::min({CanBuyCount, good.num, space}));
    const DecendantsBag& bag = MarketbuyPanelBag;
    DialogParts::SetText(bag, PanelPath, "nameTxt", LanguageUtil::get(good.name));
    auto row = goodsConf::ById(good.id);
    DialogParts::SetText(bag, PanelPath, "typeTxt", row ? MarketRules::GroupText(*row) : "");
    // The cost of the largest purchase, not of the whole stock.
    DialogParts::SetText(bag, PanelPath, "moneyTxt", std::to_string(MarketRules::Total(good.price, tureBuy)));
    DialogParts::SetText(bag, PanelPath, "costPerTxt", MarketRules::CostPerText(good.costPer));
    DialogParts::SetText(bag, PanelPath, "pieceTxt", std::to_string(good.price));
    DialogParts::SetText(bag, PanelPath, "numTxt", std::to_string(good.num));
    DialogParts::SetText(bag, PanelPath, "otherNumTxt", std::to_string(space));
    // These shares must match those in Buy1 to Buy3, or a button would promise one amount and buy
    // another.
    DialogParts::SetText(bag, PanelPath, "oneTxt", MarketRules::ButtonText(MarketRules::Share(tureBuy, 0.25)));
    DialogParts::SetText(bag, PanelPath, "twoTxt", MarketRules::ButtonText(MarketRules::Share(tureBuy, 0.5)));
    DialogParts::SetText(bag, PanelPath, "threeTxt", MarketRules::ButtonText(tureBuy));
    DialogParts::SetText(bag, PanelPath, "tishiTxt", MarketRules::HintText(tureBuy));
}

// Shares are cut down to whole units: a limit of 10 offers 2, 5 and 10, and a limit of 3 offers 0,
// 1 and 3.
void MarketbuyUI::Buy1() { Buy(MarketRules::Share(tureBuy, 0.25)); }
void MarketbuyUI::Buy2() { Buy(MarketRules::Share(tureBuy, 0.5)); }
void MarketbuyUI::Buy3() { Buy(tureBuy); }

void MarketbuyUI::Buy(int32_t num) {
    // Money, stock and hold are checked again, so that the player hears which of them is short.
    if (num <= 0) {
        // A share that truncates to nothing while a purchase could go on does nothing.
        MarketRules::CheckOrSay(CanBuyCount, good.num, DataComputeUtil::CountStorage(0));
        return;
    }
    UIManager::PopSpecifiedUI(PanelName);
    GoodStuct line = good;
    // In the copy `num` changes its meaning from the port's stock to the amount bought; the
    // confirmation multiplies it by the price.
    line.num = num;
    MarketConfirmUI::GetInstance()->InitMarketConfirm(std::move(line));
}

void MarketbuyUI::DestoryPanel() {
    UIManager::PopSpecifiedUI(PanelName);
    // The list was closed when this panel opened, so it has to be built anew.
    buyUI::GetInstance()->ShowBuy();
}
