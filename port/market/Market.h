#pragma once
// The hall's component: the market's speaker, the black market's entry check and the way back
// into the market after a bargaining duel.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "port/BasePortWelcome.h"

class Market : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(Market)
public:
    std::optional<BasePortWelcome> baseInfo;

    // The speaker is made at once, so the hall can show it before the first frame.
    void Awake() override;
    void Start() override;

    // The port keeps a black market.
    bool isSgoods() const;
    // Allies with the nobility of a knight may enter; everyone else hears why not.
    bool IsCommingMarket() const;
    // Back from a bargaining duel: the opponent's win or loss talk, then BuyPanel. Nothing
    // otherwise.
    static void ShowNpcChat();
    // A won duel reopens the purchase at the bargain price; every other outcome ends the bargain
    // with nothing bought.
    static void BuyPanel();
};
