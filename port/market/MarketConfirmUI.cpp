/*
 * Asks the player to confirm a purchase, to drop it or to bargain over it first. InitMarketConfirm
 * stores the goods line and Init works out the total that BuyGoods later passes to the trade.
 * Bargaining runs through a chat into MarketCardUI. After a duel the location mark in
 * PortSceneInitData makes Init lower the total.
 */
#include "port/market/MarketConfirmUI.h"

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "engine/ui/Selectable.h"
#include "port/market/MarketCardUI.h"
#include "port/market/MarketPort.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "world/market/MarketConfirm.h"
#include "world/market/MarketRules.h"

void MarketConfirmUI::InitMarketConfirm(GoodStuct goodInBag) {
    // The hooks come before AddComponent, so the rule component finds them in place from its first
    // moment.
    MarketPort::InstallRuleHooks();
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<MarketConfirmUI>::DestroyInstance);
    if (!panel) return;
    MarketConfirmPanel = panel;
    marketConfirm = panel->AddComponent<MarketConfirm>();
    good = std::move(goodInBag);
    Init();
}

// Uses up the location mark: a second call on the same panel would work out the full total again.
void MarketConfirmUI::Init() {
    MarketConfirmPanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(MarketConfirmPanel.get(), nullptr, true);
    const DecendantsBag& bag = MarketConfirmPanelBag;
    DialogParts::OnClick(bag, PanelPath, "button_sale", [] { MarketConfirmUI::GetInstance()->OnClickSeil(); });
    DialogParts::OnClick(bag, PanelPath, "button_no", [] { MarketConfirmUI::GetInstance()->OnClickBack(); });
    DialogParts::OnClick(bag, PanelPath, "button_yes", [] { MarketConfirmUI::GetInstance()->BuyGoods(); });
    DialogParts::SetText(bag, PanelPath, "goodssTxt", MarketRules::LineText(good));
    price = MarketRules::Total(good.price, good.num);
    if (PortSceneInitData::portLocationType == PortBuildId::market) {
        // The cast drops the fraction: a total of 1001 at a Discount of 0.5 becomes 500.
        price = static_cast<int64_t>(static_cast<double>(Global::Discount) * static_cast<double>(price));
        // One bargain per purchase: a line that already has its discount cannot be bargained over
        // again.
        if (eng::GameObject* sale = DialogParts::Find(bag, PanelPath, "button_sale"))
            if (auto* button = sale->GetComponent<eng::Button>()) button->interactable = false;
        // Cleared here so that the next purchase starts at its full total.
        PortSceneInitData::portLocationType = PortBuildId::main;
    }
    DialogParts::SetText(bag, PanelPath, "goldTxt", MarketRules::GoldText(price));
}

void MarketConfirmUI::BuyGoods() {
    if (!Grid::userData) return;
    // The refusal returns before the pop, so the confirmation stays open behind the chat.
    if (!Grid::userData->team.IsLimitBuy(good)) {
        NpcChatControl::ShowNpcChat("Tid_714");
        return;
    }
    UIManager::PopSpecifiedUI(PanelName);
    MarketConfirm::BuyGoods(good, price);
}

void MarketConfirmUI::OnClickBack() { UIManager::PopSpecifiedUI(PanelName); }

void MarketConfirmUI::OnClickSeil() {
    if (!Grid::userData) return;
    // Nine cards are refused, ten go on to the bargaining chat.
    if (Grid::userData->cardPlayBag.size() < 10) {
        NpcChatControl::PlayNpcChat("20002", 420, "0", "", [] { TimePause::Reduce(); }, false, 0);
        return;
    }
    NpcChatControl::PlayNpcChat("20003", 420, "0", "", [] {
        TimePause::Reduce();
        // The chat ends some time after the tap, and the confirmation may be gone by then.
        if (MarketConfirmUI::HasInstance()) MarketConfirmUI::GetInstance()->InitMarketCardPanle();
    }, false, 0);
}

// Passes a copy of the line, so the confirmation below keeps its own.
void MarketConfirmUI::InitMarketCardPanle() { MarketCardUI::GetInstance()->InitMarketCardPanel(good); }
