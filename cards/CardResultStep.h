#pragma once
// The end of a classic duel as the port reads it: the result in the port's hand-over, the duel
// record, the wager paid or won, then back to "Port". The duel's own screen calls it.
#include <cstdint>

#include "shell/scene/PortSceneInitData.h"

class CardResultStep {
public:
    CardResultStep() = delete;

    // More HP wins, less loses, equal is a draw (counted as a loss).
    static CardResult ResultOf(int32_t playerHp, int32_t enemyHp);
    // Writes the result: cardResult, cardWinTimes or cardLoseTimes, and the wager through
    // ChangeMoney without a toast (a loss the money cannot pay leaves it). The gift and drop card of
    // a won wager come with the duel itself.
    static void Settle(CardResult result);
    // The result popup's back button.
    static void FinishGameBtn();
};
