#pragma once
// The card wager in the pub: three stakes against the house, the player's duel record, the rules,
// the deck editor and the way into the duel.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/UIHelper.h"

class PubManager;

class PrepareCardUI {
public:
    PrepareCardUI() = delete;
    inline static const std::string PanelPath = "Port/Pub/PrepareCard";
    inline static eng::Ref<eng::GameObject> prepareCardUI;
    inline static DecendantsBag PrepareCardUIDecendantsBag;

    static void InitPrepareCardUI();
    static void InitData();
    // The chosen stake: its money for the duel, the slider, the house's talk.
    static void Refresh();
    static void AddBtn();
    static void ReduceBtn();
    // The slider's value of step 0, 1, 2: (step + 1) × 100 / 3.
    static float SliderValue(int step);
    // The play button: the pub is where the duel returns; "Card" is loaded only for a stake
    // whose deck reads.
    static void PlayCardBtn();
    // Closes every panel and opens the wager panel again.
    static void PrepareCardBtn();
};
