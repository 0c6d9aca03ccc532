/*
 * Pushes one panel and then, at each strike, switches one of its two sides on and off again after
 * its clip. Init must run first, since the strikes find their parts in the bag it fills; a part
 * that is not found gives 0 seconds.
 */
#include "cards/battle/ui/AttackPoisonUI.h"

#include "cards/battle/ui/BattleUi.h"

namespace {
const std::string& R() { return AttackPoisonUI::kResource; }

float Strike(const DecendantsBag& bag, const char* side) {
    eng::GameObject* g = BattleUi::Part(bag, R(), side);
    if (!g) return 0;
    g->SetActive(true);
    const float d = BattleUi::ClipLength(g, R(), "AttackPoison");
    // The part is checked again when the timer fires, because the panel may have gone by then.
    eng::Ref<eng::GameObject> keep = g;
    BattleUi::After(d, [keep] {
        if (eng::GameObject* s = keep.get()) s->SetActive(false);
    });
    return d;
}
}  // namespace

void AttackPoisonUI::Init() { attackPoisonUI = BattleUi::Push(R(), attackPoisonUIBag, [] { DestroyInstance(); }); }

// Only the enemy's poisoning makes a sound.
float AttackPoisonUI::AttackEnemy() {
    const float d = Strike(attackPoisonUIBag, "AttackA");
    BattleUi::Sound("infection");
    return d;
}

float AttackPoisonUI::AttackPlayer() { return Strike(attackPoisonUIBag, "AttackB"); }

float AttackPoisonUI::GetAttackTime() { return BattleUi::ClipLength(BattleUi::Part(attackPoisonUIBag, R(), "AttackB"), R(), "AttackPoison"); }
