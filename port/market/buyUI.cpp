/*
 * Opens the port's goods list, fills it from the Buy component and passes a chosen line to the
 * quantity panel. ShowBuy pushes the panel, adds the component, collects the parts in BuyPanelBag
 * and wires the clicks, then leaves the rows to InitData. InitData keeps its result in goodList,
 * and ChooseLine picks from that same list, so a tap matches the row on screen.
 */
#include "port/market/buyUI.h"

#include "data/player/UserData.h"
#include "port/market/MarketMainUI.h"
#include "port/market/MarketPort.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIManager.h"
#include "world/DataComputeUtil.h"
#include "world/market/Buy.h"
#include "world/market/MarketRules.h"

void buyUI::ShowBuy() {
    MarketPort::InstallRuleHooks();
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<buyUI>::DestroyInstance);
    if (!panel) return;
    BuyPanel = panel;
    buy = panel->AddComponent<Buy>();
    BuyPanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    const DecendantsBag& bag = BuyPanelBag;
    // The handlers look the singleton up at the moment of the click instead of holding a pointer
    // to it.
    DialogParts::OnClick(bag, PanelPath, "exit_button", [] { buyUI::GetInstance()->BackFun(); });
    DialogParts::OnClick(bag, PanelPath, "sellBtn", [] { buyUI::GetInstance()->ChooseLine(1); });
    for (int i = 1; i <= MarketRules::kRows; ++i)
        DialogParts::OnClick(bag, PanelPath, "Bg_goods_" + std::to_string(i),
                             [i] { buyUI::GetInstance()->ChooseLine(static_cast<size_t>(i)); });
    DialogParts::SetText(bag, PanelPath, "npc_talk", buy->GetNpcChat());
    DialogParts::SetText(bag, PanelPath, "npc_text", LanguageUtil::get(baseInfo.name));
    MarketRules::SetNpcIcon(bag, PanelPath, baseInfo.iconId);
    // Comes last, because InitData needs the component for the goods and writes its texts through
    // the bag built above.
    InitData();
}

void buyUI::InitData() {
    if (!buy) return;
    goodList = buy->InitData();
    const DecendantsBag& bag = BuyPanelBag;
    const int shown = MarketRules::RowsShown(bag, PanelPath, "Bg_goods_", goodList.size());
    for (int i = 1; i <= shown; ++i) {
        const GoodStuct& g = goodList[static_cast<size_t>(i - 1)];
        // Part names here have no underscore, unlike those of the cargo list: the first row is
        // "nameTxt1", not "nameTxt_1".
        const std::string n = std::to_string(i);
        DialogParts::SetText(bag, PanelPath, "nameTxt" + n, LanguageUtil::get(g.name));
        DialogParts::SetText(bag, PanelPath, "costPerTxt" + n, MarketRules::CostPerText(g.costPer));
        DialogParts::SetText(bag, PanelPath, "pieceTxt" + n, std::to_string(g.price));
        DialogParts::SetText(bag, PanelPath, "numTxt" + n, std::to_string(g.num));
    }
    DialogParts::SetText(bag, PanelPath, "goodssTxt", std::to_string(DataComputeUtil::GetTotalGoodss()));
    DialogParts::SetText(bag, PanelPath, "strogeTxt", MarketRules::HoldText());
}

// PopUI is given no panel name, so this counts on the goods list being the panel that is due to
// close.
void buyUI::BackFun() { UIManager::PopUI(); }

void buyUI::ChooseLine(size_t i) {
    if (i == 0 || i > goodList.size()) return;
    MarketMainUI::ShowMarketBuyPane(goodList[i - 1]);
}
