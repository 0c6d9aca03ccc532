/*
 * Shows what one cargo stack would bring in this port and leads on to the sale. ShowMarketSeilPane
 * stores the stack, wires the buttons and lets InitData write the figures. Seil then closes this
 * panel and hands a copy of the stack to MarketSellConfirmUI, which asks for the final word.
 */
#include "port/market/MarketSellUI.h"

#include "data/rows/trade/goodsConf.h"
#include "port/market/MarketSellConfirmUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIManager.h"
#include "shell/util/StringUtil.h"
#include "world/market/MarketRules.h"

void MarketSellUI::ShowMarketSeilPane(GoodStuct g) {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<MarketSellUI>::DestroyInstance);
    if (!panel) return;
    MarketSellPanel = panel;
    // The stack and the bag both have to be in place before InitData, which reads them.
    setData(std::move(g));
    MarketSellPanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    const DecendantsBag& bag = MarketSellPanelBag;
    DialogParts::OnClick(bag, PanelPath, "exit_button", [] { MarketSellUI::GetInstance()->DestoryPanel(); });
    DialogParts::OnClick(bag, PanelPath, "Btn_2", [] { MarketSellUI::GetInstance()->Seil(); });
    InitData();
}

void MarketSellUI::InitData() {
    const DecendantsBag& bag = MarketSellPanelBag;
    DialogParts::SetText(bag, PanelPath, "nameTxt", LanguageUtil::get(good.name));
    auto row = goodsConf::ById(good.id);
    // Goods without a row get an empty group text; the other figures come from the stack itself.
    DialogParts::SetText(bag, PanelPath, "typeTxt", row ? MarketRules::GroupText(*row) : "");
    DialogParts::SetText(bag, PanelPath, "moneyTxt", std::to_string(MarketRules::Total(good.price, good.num)));
    DialogParts::SetText(bag, PanelPath, "costPerTxt", MarketRules::CostPerText(good.costPer));
    DialogParts::SetText(bag, PanelPath, "pieceTxt", std::to_string(good.price));
    DialogParts::SetText(bag, PanelPath, "numTxt", std::to_string(good.num));
    DialogParts::SetText(bag, PanelPath, "otherNumTxt", std::to_string(good.initialPrice));
    // Gain per unit, not for the whole stack. Widening the price first keeps the subtraction from
    // overflowing.
    const int64_t gain = static_cast<int64_t>(good.price) - good.initialPrice;
    // A negative number brings its own sign. A price of 120 against a cost of 150 shows "-30" and
    // sets the colour flag; equal prices show "+0" and leave it unset.
    DialogParts::SetText(bag, PanelPath, "chaValue", (gain >= 0 ? "+" : "") + std::to_string(gain));
    MarketRules::SetColor(bag, PanelPath, "chaValue", gain < 0);
    DialogParts::SetText(bag, PanelPath, "twoTxt", LanguageUtil::get("chatId_35"));
    std::string hint = LanguageUtil::get("chatId_216");
    StringUtil::ReplaceAll(hint, "{num}", std::to_string(good.num));
    DialogParts::SetText(bag, PanelPath, "tishiTxt", hint);
}

void MarketSellUI::Seil() {
    if (good.num <= 0) return;
    // Copied before the pop, because closing the panel may take this instance and its `good` with
    // it.
    GoodStuct stack = good;
    UIManager::PopSpecifiedUI(PanelName);
    MarketSellConfirmUI::GetInstance()->InitMarketSeilConfirm(std::move(stack));
}

void MarketSellUI::DestoryPanel() { UIManager::PopSpecifiedUI(PanelName); }
