/*
 * Pushes the strike overlay, plays its sound and lets BattleOverlay close it after the given
 * plays, returning that wait, or 0 without a panel.
 */
#include "cards/battle/ui/AttackEnemyUI.h"

#include "cards/battle/ui/BattleOverlay.h"
#include "cards/battle/ui/BattleUi.h"

float AttackEnemyUI::Init(int times) {
    auto self = GetInstance();
    eng::GameObject* p = BattleUi::Push(kResource, self->attackEnemyUIBag, [] { DestroyInstance(); });
    self->attackEnemyUI = p;
    BattleUi::Sound("c_Enemy strike sound_1");
    return BattleOverlay::CloseAfter(p, p, kResource, "AttackEnemy", times);
}
