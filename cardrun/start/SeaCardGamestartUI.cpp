#include "cardrun/start/SeaCardGamestartUI.h"

#include "cardrun/CardMapUI.h"
#include "cards/TryTrainbag.h"
#include "shell/core/Grid.h"
#include "shell/log/NotBuiltYet.h"

void SeaCardGamestartUI::ShowGameStartPanel() {
    NotBuiltYet("SeaCardGamestartUI::ShowGameStartPanel");
    // No panel traps the player: the run starts as the panel's start button starts it.
    Grid::TryTrainLoadInit();
    if (Grid::tryTrainbag && Grid::tryTrainbag->rogueLikeCardBag) {
        Grid::tryTrainbag->cardBattleNum = 0;
        CardMapUI::GetInstance()->InitCardMapUI(true);
    }
}
