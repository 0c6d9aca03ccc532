#include "cards/battle/ui/AttackPlayerUI.h"

#include "cards/RogueLikeCardSceneManager.h"
#include "cards/battle/ui/BattleOverlay.h"
#include "cards/battle/ui/BattleUi.h"

float AttackPlayerUI::Init() {
    auto self = GetInstance();
    eng::GameObject* p = BattleUi::Push(kResource, self->attackPlayerUIBag, [] { DestroyInstance(); });
    self->attackPlayerUI = p;
    // A strike still under way after the battle was decided keeps its overlay but not its sound.
    if (RogueLikeCardSceneManager* m = BattleUi::Battle(); m && !m->gameOver) BattleUi::Sound("c_Player strike sound");
    return BattleOverlay::CloseAfter(p, p, kResource, "AttackPlayer", 1);
}
