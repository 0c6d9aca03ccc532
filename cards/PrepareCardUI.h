#pragma once
// The card wager's preparation in the pub: the stake against the house and the way into the duel.
// A least form until the classic duel has its own screens: stake, the house's talk and play.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/UIHelper.h"

class PrepareCardUI {
public:
    PrepareCardUI() = delete;
    inline static const std::string PanelPath = "Port/Pub/PrepareCard";
    inline static eng::Ref<eng::GameObject> panel;
    inline static DecendantsBag bag;

    static void InitPrepareCardUI();
    // Moves the chosen stake by `step`, kept within the three stakes.
    static void ChangeStake(int step);
    static void Refresh();
    // The play button: the pub is where the duel returns; "Card" is loaded only for a stake
    // whose deck reads.
    static void PlayCardBtn();
};
