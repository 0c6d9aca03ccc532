/*
 * Applies one armour change to a badge whose panel, bag and count belong to the caller and are
 * updated through references. A first gain opens the panel, later changes adjust the count, and
 * reaching 0 plays the closing state and then pops the panel. The change text runs alongside.
 */
#include "cards/battle/ui/ShieldBadge.h"

#include <algorithm>

#include "cards/battle/ui/BattleUi.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

float ShieldBadge::ChangeNum(const Names& n, eng::Ref<eng::GameObject>& panel, DecendantsBag& bag, int& oldNum, int num,
                             Global::CallBack reset) {
    if (num == 0) return 0.01f;
    const bool open = panel.get() != nullptr;
    if (!open && num < 0) {
        tLog::LogError("没有护甲但是在减少护甲,请检测逻辑!", "");
        return 0.01f;
    }
    if (num > 0 && (n.soundOnEveryGain || !open)) BattleUi::Sound("c_Defense acquired sound");
    float b = 0;
    if (!open) {
        // The opening gain replaces the old count instead of adding to it.
        oldNum = num;
        panel = BattleUi::Push(n.resource, bag, std::move(reset));
        if (!panel) return 0.01f;
        BattleUi::SetText(bag, n.resource, "ShieldText", std::to_string(oldNum));
        b = BattleUi::PlayState(panel.get(), n.resource, n.stem, n.stem);
    } else {
        // With 5 held, -2 leaves 3 and plays the "_1" state; -5 leaves 0, empties the text and
        // plays "_2".
        oldNum += num;
        if (oldNum != 0) {
            BattleUi::SetText(bag, n.resource, "ShieldText", std::to_string(oldNum));
            b = BattleUi::PlayState(panel.get(), n.resource, n.stem + "_1", n.stem + "_1");
        } else {
            BattleUi::SetText(bag, n.resource, "ShieldText", "");
            b = BattleUi::PlayState(panel.get(), n.resource, n.stem + "_2", n.stem + "_2");
            BattleUi::Sound("c_Anti-crushing sound");
            eng::Ref<eng::GameObject> self = panel;
            // The pop waits until the closing state has played.
            BattleUi::After(b, [self] {
                if (eng::GameObject* p = self.get()) UIManager::PopSpecifiedUI(p);
            });
        }
    }
    eng::GameObject* change = BattleUi::Part(bag, n.resource, n.changeText);
    float c = 0;
    if (change) {
        change->SetActive(true);
        // Only gains need a sign added; to_string already writes the minus.
        BattleUi::SetText(bag, n.resource, n.changeText, (num > 0 ? "+" : "") + std::to_string(num));
        c = BattleUi::PlayState(change, n.resource, n.changeText, n.changeText);
        eng::Ref<eng::GameObject> keep = change;
        BattleUi::After(c, [keep] {
            if (eng::GameObject* g = keep.get()) g->SetActive(false);
        });
    }
    // The longer of the two animations, so a caller that waits this long sees both end.
    return std::max(b, c);
}
