/*
 * Asks the player to confirm the sale of a stack, then passes it on to Sell. InitMarketSeilConfirm
 * stores the stack and Init works out the total, so the sum shown is the sum that SeilGoods hands
 * over.
 */
#include "port/market/MarketSellConfirmUI.h"

#include "port/market/Sell.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIManager.h"
#include "world/market/MarketRules.h"

void MarketSellConfirmUI::InitMarketSeilConfirm(GoodStuct goodInBag) {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<MarketSellConfirmUI>::DestroyInstance);
    if (!panel) return;
    MarketSellConfirmPanel = panel;
    good = std::move(goodInBag);
    Init();
}

void MarketSellConfirmUI::Init() {
    MarketSellConfirmPanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(MarketSellConfirmPanel.get(), nullptr, true);
    const DecendantsBag& bag = MarketSellConfirmPanelBag;
    DialogParts::OnClick(bag, PanelPath, "button_no", [] { MarketSellConfirmUI::GetInstance()->OnClickBack(); });
    DialogParts::OnClick(bag, PanelPath, "button_yes", [] { MarketSellConfirmUI::GetInstance()->SeilGoods(); });
    DialogParts::SetText(bag, PanelPath, "goodssTxt", MarketRules::LineText(good));
    price = MarketRules::Total(good.price, good.num);
    DialogParts::SetText(bag, PanelPath, "goldTxt", MarketRules::GoldText(price));
}

void MarketSellConfirmUI::SeilGoods() {
    // Copied before the pop: the panel was pushed with DestroyInstance as its callback, so the
    // members must not be relied on once it closes.
    const GoodStuct stack = good;
    const int64_t total = price;
    UIManager::PopSpecifiedUI(PanelName);
    Sell::SeilGoods(stack, total);
}

// Drops the sale; the stack is left as it was.
void MarketSellConfirmUI::OnClickBack() { UIManager::PopSpecifiedUI(PanelName); }
