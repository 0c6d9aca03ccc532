/*
 * Closes a battle panel after a clip or after a number of seconds. CloseAfter leaves the timing to
 * a component on the animated part, while CloseIn uses the battle's timer. Both keep a reference
 * to the panel and test it before popping, as it may already be gone.
 */
#include "cards/battle/ui/BattleOverlay.h"

#include "cards/battle/ui/BattleUi.h"
#include "shell/dialogs/EffectAutoDestoryWhenOver.h"
#include "shell/ui/UIManager.h"

float BattleOverlay::CloseAfter(eng::GameObject* panel, eng::GameObject* animated, const std::string& resource, const std::string& clip,
                                int loops, Global::CallBack then) {
    if (!panel || !animated) {
        // The follow-up still runs when there is nothing to show, so a sequence waiting on it does
        // not stop here.
        if (then) then();
        return 0;
    }
    // The error for a missing animator or clip, which the component would only log without the part.
    if (BattleUi::ClipLength(animated, resource, clip) <= 0) {
        // Without a playable clip nothing would time the closing, so the panel is popped at once.
        UIManager::PopSpecifiedUI(panel);
        if (then) then();
        return 0;
    }
    eng::Ref<eng::GameObject> self = panel;
    auto* effect = animated->AddComponent<EffectAutoDestoryWhenOver>();
    return effect->InitData(
        clip,
        [self, then] {
            if (eng::GameObject* p = self.get()) UIManager::PopSpecifiedUI(p);
            if (then) then();
        },
        loops, false);
}

void BattleOverlay::CloseIn(eng::GameObject* panel, float seconds) {
    eng::Ref<eng::GameObject> self = panel;
    BattleUi::After(seconds, [self] {
        if (eng::GameObject* p = self.get()) UIManager::PopSpecifiedUI(p);
    });
}
