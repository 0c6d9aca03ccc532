/*
 * Opens the cargo panel, fills it from the Sell component on it and passes a chosen stack to
 * MarketSellUI. ShowSeil pushes the panel and finds or adds the component; Init then has the
 * component price the stacks, collects the panel's parts in SeilPanelBag and writes the rows
 * through that bag. Clicks on the rows carry a number from 1, which ChooseLine turns back into an
 * index into the same goods vector the rows were drawn from.
 */
#include "port/market/SellUI.h"

#include "data/player/UserData.h"
#include "port/market/MarketSellUI.h"
#include "port/market/Sell.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "world/DataComputeUtil.h"
#include "world/market/MarketRules.h"

void SellUI::ShowSeil() {
    if (DataComputeUtil::GetTotalGoodss() <= 0) {
        NpcChatControl::ShowNpcChat("TaskTalk_008");
        return;
    }
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<SellUI>::DestroyInstance);
    if (!panel) return;
    SeilPanel = panel;
    // A component already on the panel is reused, so there is one goods list per panel. Both
    // SeilPanel and seil must be set before Init, which reads them and returns at once without a
    // component.
    Sell* s = panel->GetComponent<Sell>();
    seil = s ? s : panel->AddComponent<Sell>();
    Init();
}

void SellUI::Init() {
    Sell* s = seil.get();
    if (!s) return;
    s->goods = s->InitData();
    tLog::Log("SellUI::Init: " + std::to_string(s->goods.size()) + " stacks", "", 1);
    SeilPanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(SeilPanel.get(), nullptr, true);
    const DecendantsBag& bag = SeilPanelBag;
    DialogParts::OnClick(bag, PanelPath, "exit_button", [] { SellUI::GetInstance()->BackFun(); });
    DialogParts::SetText(bag, PanelPath, "box_title", LanguageUtil::get("Tid_110"));
    // Clicks are wired for the full kRows, although the texts are filled just for the rows shown;
    // ChooseLine ignores a row that has no stack.
    for (int i = 1; i <= MarketRules::kRows; ++i)
        DialogParts::OnClick(bag, PanelPath, "Bg_goods_" + std::to_string(i),
                             [i] { SellUI::GetInstance()->ChooseLine(static_cast<size_t>(i)); });
    DialogParts::SetText(bag, PanelPath, "npc_talk", s->GetNpcChat());
    DialogParts::SetText(bag, PanelPath, "npc_text", LanguageUtil::get(s->baseInfo.name));
    MarketRules::SetNpcIcon(bag, PanelPath, s->baseInfo.iconId);
    const int shown = MarketRules::RowsShown(bag, PanelPath, "Bg_goods_", s->goods.size());
    for (int i = 1; i <= shown; ++i) {
        // Rows count from 1 and the vector from 0: goods[0] fills "nameTxt_1", "pieceTxt_1" and
        // the other parts ending in "_1".
        const GoodStuct& g = s->goods[static_cast<size_t>(i - 1)];
        const std::string n = "_" + std::to_string(i);
        DialogParts::SetText(bag, PanelPath, "nameTxt" + n, LanguageUtil::get(g.name));
        DialogParts::SetText(bag, PanelPath, "costPerTxt" + n, MarketRules::CostPerText(g.costPer));
        DialogParts::SetText(bag, PanelPath, "pieceTxt" + n, std::to_string(g.price));
        MarketRules::SetColor(bag, PanelPath, "pieceTxt" + n, g.price < g.initialPrice);
        DialogParts::SetText(bag, PanelPath, "numTxt" + n, std::to_string(g.num));
    }
    DialogParts::SetText(bag, PanelPath, "goodssTxt", std::to_string(DataComputeUtil::GetTotalGoodss()));
    DialogParts::SetText(bag, PanelPath, "strogeTxt", MarketRules::HoldText());
}

void SellUI::BackFun() { UIManager::PopSpecifiedUI(PanelName); }

// With three stacks, 3 picks goods[2] and 4 does nothing. Zero is refused first, because i - 1
// would wrap round to a huge index in the unsigned type.
void SellUI::ChooseLine(size_t i) {
    Sell* s = seil.get();
    if (!s || i == 0 || i > s->goods.size()) return;
    MarketSellUI::GetInstance()->ShowMarketSeilPane(s->goods[i - 1]);
}
