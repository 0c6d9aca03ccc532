/*
 * Shows one spoken line on a panel of its own and returns the seconds until it closes.
 */
#include "cards/battle/ui/EnemyDialogueUI.h"

#include "cards/battle/ui/BattleOverlay.h"
#include "cards/battle/ui/BattleUi.h"

float EnemyDialogueUI::Init(const std::string& str) {
    // Returns before GetInstance, so an empty line creates neither an instance nor a panel.
    if (str.empty()) return 0;
    auto self = GetInstance();
    eng::GameObject* p = BattleUi::Push(kResource, self->enemyDialogueUIBag, [] { DestroyInstance(); });
    self->enemyDialogueUI = p;
    if (!p) return 0;
    BattleUi::SetText(self->enemyDialogueUIBag, kResource, "Text", str);
    return BattleOverlay::CloseAfter(p, BattleUi::Part(self->enemyDialogueUIBag, kResource, "Dialogue"), kResource, "EnemyDialogue", 1);
}
