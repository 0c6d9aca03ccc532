#pragma once
// The card removal events, shared by the street and trial twins: event 9 removes a card of the
// deck for free, event 8 for coins (street: 10000, 5000 with "secretweapon_1") or 7 HP (trial).
// The price goes 1 s after the confirmation, the card 3 s after; only the selected card object
// leaves the deck.
#include <string>

#include "cardrun/events/CardListPanel.h"

template <class Mode, class Self>
class RemoveCardPanel : public CardListPanel<Mode, Self> {
public:
    inline static const std::string PanelPath = "RLCard/6-1Discard";
    static constexpr long long kCoins = 10000;
    static constexpr int kHp = 7;
    static constexpr float kPayAt = 1.0f;
    static constexpr float kRemoveAt = 3.0f;

    long long price = kCoins;  // street, event 8: fixed when the panel opens

    void InitRemoveCard();
    void InitRemoveCardByCoins();
    void publicUI();
    void AddEffect(Global::CallBack atPay, Global::CallBack atRemove);
    void RemoveListeners();
    // Marks the port's event done and closes the event's panels.
    void GiveUpEvent();
    void DestroyPanel();

private:
    bool Open();
    void Confirm(bool paid);
    void GiveUp();
    bool payFailed_ = false;
};
