/*
 * Opens the market hall and fills it with the speaker's line and the ways on. InitUI pushes the
 * panel and the port's HUD, then Refresh attaches or reuses the Market component, which supplies
 * the speaker and the black market's rules. The buttons lead to buyUI, SellUI and, after the entry
 * check, BlackMarketUI.
 */
#include "port/market/MarketUI.h"

#include "data/player/UserData.h"
#include "data/rows/trade/QuarterlyEffect.h"
#include "port/market/BlackMarketUI.h"
#include "port/market/Market.h"
#include "port/market/MarketPort.h"
#include "port/market/SellUI.h"
#include "port/market/buyUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIManager.h"
#include "shell/util/StringUtil.h"
#include "world/market/MarketRules.h"

void MarketUI::InitUI() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<MarketUI>::DestroyInstance);
    if (!panel) return;
    MarketPanel = panel;
    // Follows the push, because the back button goes over the panel that is on top.
    MarketPort::InsideHud();
    Refresh();
}

void MarketUI::Refresh() {
    eng::GameObject* panel = MarketPanel.get();
    if (!panel) return;
    Market* m = panel->GetComponent<Market>();
    // Reuses the component on a repeated Refresh, so the panel does not collect a second one. A
    // new one has its speaker already, which is why baseInfo can be read below.
    if (!m) m = panel->AddComponent<Market>();
    market = m;
    MarketPanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    const DecendantsBag& bag = MarketPanelBag;
    if (m->baseInfo) {
        DialogParts::SetText(bag, PanelPath, "npc_talk", LanguageUtil::get(m->baseInfo->str) + QualityStr());
        DialogParts::SetText(bag, PanelPath, "npc_text", LanguageUtil::get(m->baseInfo->name));
        MarketRules::SetNpcIcon(bag, PanelPath, m->baseInfo->iconId);
    }
    DialogParts::OnClick(bag, PanelPath, "buyBtn", [] { buyUI::GetInstance()->ShowBuy(); });
    DialogParts::OnClick(bag, PanelPath, "sellBtn", [] { SellUI::GetInstance()->ShowSeil(); });
    // A port without a black market hides the button instead of refusing the tap.
    DialogParts::SetActive(bag, PanelPath, "changeBtn", m->isSgoods());
    DialogParts::OnClick(bag, PanelPath, "changeBtn", [] { MarketUI::GetInstance()->InitBlackMarketUI(); });
}

std::string MarketUI::QualityStr() {
    if (!Grid::userData) return "";
    const auto& effId = Grid::userData->quarterlyReports.effId;
    if (!effId || effId->empty()) return "";
    auto row = QuarterlyEffect::ById(*effId);
    if (!row) return "";  // the row reader has named the fault
    std::string line = LanguageUtil::get("chatId_504");
    // An effect of zero is worded like a positive one.
    StringUtil::ReplaceAll(line, "{b%}", LanguageUtil::get(row->effect < 0 ? "Tid_1082" : "Tid_1083"));
    // The group's name is found by its number: type 3 reads "cmsg_goodstype_3".
    StringUtil::ReplaceAll(line, "{a%}", LanguageUtil::get("cmsg_goodstype_" + std::to_string(row->type)));
    return "\n" + line;
}

void MarketUI::InitBlackMarketUI() {
    // A refusal needs no message here, since IsCommingMarket gives the reason itself.
    if (market && market->IsCommingMarket()) BlackMarketUI::GetInstance()->InitBlackMarketUI();
}
