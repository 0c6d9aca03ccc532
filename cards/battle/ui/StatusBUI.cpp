/*
 * Pushes the turn banner, writes the round number into its text and hands closing and the callback
 * to BattleOverlay::CloseAfter.
 */
#include "cards/battle/ui/StatusBUI.h"

#include "cards/RogueLikeCardSceneManager.h"
#include "cards/battle/ui/BattleOverlay.h"
#include "cards/battle/ui/BattleUi.h"
#include "engine/ui/Graphic.h"
#include "shell/cache/LanguageUtil.h"

float StatusBUI::Init(bool isEnemy, Global::CallBack callback) {
    auto self = GetInstance();
    eng::GameObject* p = BattleUi::Push(kResource, self->statusBUIBag, [] { DestroyInstance(); });
    self->statusBUI = p;
    // With no panel there is nothing to close later, so the callback runs at once; otherwise
    // whatever waits on it would stall.
    if (!p) {
        if (callback) callback();
        return 0;
    }
    // The push has already turned the text id into its text; the round goes into its slot.
    if (eng::Text* t = BattleUi::TextOf(self->statusBUIBag, kResource, "Text 2")) {
        std::string s = t->text();
        const RogueLikeCardSceneManager* m = BattleUi::Battle();
        const std::string round = std::to_string(m ? m->roundNum : 1);
        // The search resumes behind the inserted number: in round 12 the slot becomes "12" and the
        // scan goes on two characters later.
        for (size_t at = s.find("{a%}"); at != std::string::npos; at = s.find("{a%}", at + round.size())) s.replace(at, 4, round);
        t->SetText(s);
    }
    if (isEnemy) BattleUi::SetText(self->statusBUIBag, kResource, "Text1", LanguageUtil::get("Tid_1125"));
    return BattleOverlay::CloseAfter(p, p, kResource, "statusB", 1, std::move(callback));
}
