/*
 * Shows the merchant, the purchase and the player's duel record, and offers the way into a duel.
 * InitMarketCardPanel pushes the panel, gives a MarketCard component its own copy of the goods and
 * then calls Refresh, which writes the texts and wires the buttons. Button_3 hands control to that
 * component's IntoCardBattle; Button_1 leads to the card editor.
 */
#include "port/market/MarketCardUI.h"

#include "cards/offers/DuelRecord.h"

#include <cstdio>

#include "cards/CardEditUI.h"
#include "data/player/UserData.h"
#include "data/rows/cards/Npcdeck.h"
#include "port/market/MarketCard.h"
#include "port/market/MarketPort.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIManager.h"
#include "world/market/MarketRules.h"

void MarketCardUI::InitMarketCardPanel(GoodStuct goodInBag) {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<MarketCardUI>::DestroyInstance);
    // Leaves before a member is touched, so a failed push keeps the earlier state.
    if (!panel) return;
    MarketCardPanel = panel;
    good = std::move(goodInBag);
    MarketCard* card = panel->AddComponent<MarketCard>();
    card->goods = good;
    // Has to be set before Refresh, which returns at once without it.
    marketCard = card;
    MarketPort::BackButton([] { MarketCard::DestoryMarketCardUI(); });
    Refresh();
}

void MarketCardUI::Refresh() {
    MarketCard* card = marketCard.get();
    if (!card) return;
    MarketCardPanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(MarketCardPanel.get(), nullptr, true);
    const DecendantsBag& bag = MarketCardPanelBag;
    // A deck row that cannot be found leaves the merchant's talk, icon and name unset; the
    // purchase and the record are still filled in.
    if (auto deck = Npcdeck::ById(MarketCard::ChooseBoss(MarketRules::Total(good.num, good.initialPrice)))) {
        DialogParts::SetText(bag, PanelPath, "npc_talk", LanguageUtil::get(deck->talk));
        // The icon "9999" and the name "9000" are replaced by those of the card's baseInfo; other
        // values are used as the row gives them.
        MarketRules::SetNpcIcon(bag, PanelPath, deck->icon == "9999" ? card->baseInfo.iconId : deck->icon);
        DialogParts::SetText(bag, PanelPath, "npc_text", LanguageUtil::get(deck->name == "9000" ? card->baseInfo.name : deck->name));
    }
    DialogParts::SetText(bag, PanelPath, "goodssTxt", MarketRules::LineText(good));
    DialogParts::SetText(bag, PanelPath, "goldTxt", MarketRules::GoldText(MarketRules::Total(good.price, good.num)));
    DialogParts::OnClick(bag, PanelPath, "Button_1", [] { CardEditUI::InitMarkCardEditor(); });
    DialogParts::OnClick(bag, PanelPath, "Button_3", [] {
        if (MarketCardUI::HasInstance())
            if (MarketCard* c = MarketCardUI::GetInstance()->marketCard.get()) c->IntoCardBattle();
    });
    const int32_t wins = Grid::userData ? Grid::userData->cardWinTimes : 0;
    const int32_t losses = Grid::userData ? Grid::userData->cardLoseTimes : 0;
    // Widened before the addition, so two large counts cannot overflow 32 bits; 3 wins and 1 loss
    // show "4".
    DialogParts::SetText(bag, PanelPath, "cardBattleNum", std::to_string(static_cast<int64_t>(wins) + losses));
    DialogParts::SetText(bag, PanelPath, "winPer", WinPer(wins, losses));
}

std::string MarketCardUI::WinPer(int32_t wins, int32_t losses) {
    return DuelRecord::WinPer(wins, losses);
}
