/*
 * Pushes an overlay, shows the side that is struck and pops the panel after the clip's length,
 * which is returned to the caller. If the panel cannot be pushed, it returns 0 and starts no
 * timer.
 */
#include "cards/battle/ui/AttackbuffUI.h"

#include "cards/battle/ui/BattleOverlay.h"
#include "cards/battle/ui/BattleUi.h"

float AttackbuffUI::Init(bool isAttackEnemy) {
    auto self = GetInstance();
    eng::GameObject* p = BattleUi::Push(kResource, self->attackbuffUIBag, [] { DestroyInstance(); });
    self->attackbuffUI = p;
    if (!p) return 0;
    BattleUi::Show(self->attackbuffUIBag, kResource, isAttackEnemy ? "AttackA" : "AttackB", true);
    // Either side lasts as long as the enemy side's clip.
    const float d = BattleUi::ClipLength(BattleUi::Part(self->attackbuffUIBag, kResource, "AttackA"), kResource, "Attack_buff");
    BattleOverlay::CloseIn(p, d);
    return d;
}
