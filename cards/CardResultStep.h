#pragma once
// The end of a classic duel, the one write-back every purpose runs: the verdict, the duel record,
// the wager, a won duel's gifts and drop card, the pub's follow-up lines. The popup only shows what
// it reports.
#include <cstdint>
#include <optional>
#include <string>

#include "shell/scene/PortSceneInitData.h"

class CardResultStep {
public:
    CardResultStep() = delete;

    // More HP wins, less loses, equal is a draw (counted as a loss).
    static CardResult ResultOf(int32_t playerHp, int32_t enemyHp);

    struct Report {
        CardResult result = CardResult::none;
        // The drop card the popup shows (a new card of a won wager or task duel).
        std::optional<std::string> shownCard;
    };
    // Writes the result: cardResult, cardWinTimes or cardLoseTimes, the wager through ChangeMoney
    // without a toast (a loss the money cannot pay leaves it), then for a won wager or task duel
    // the deck's gift and the drop card, and the pub's line. The drop card is used up either way.
    static Report Settle(CardResult result);
    // Sets chatIdOnPort to the "getinfo" of one unowned card of the current sea area; false when
    // there is none.
    static bool CheackOtherCardInfoInArea();
    // The result popup's back button.
    static void FinishGameBtn();
};
