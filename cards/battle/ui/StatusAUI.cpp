/*
 * Opens the battle-start banner, keeps it in the singleton and returns the value
 * BattleOverlay::CloseAfter gives for its closing.
 */
#include "cards/battle/ui/StatusAUI.h"

#include "cards/battle/ui/BattleOverlay.h"
#include "cards/battle/ui/BattleUi.h"

float StatusAUI::Init() {
    auto self = GetInstance();
    eng::GameObject* p = BattleUi::Push(kResource, self->statusAUIBag, [] { DestroyInstance(); });
    self->statusAUI = p;
    return BattleOverlay::CloseAfter(p, p, kResource, "statusA", 1);
}
