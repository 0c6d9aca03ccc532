/*
 * Drives the two hit point gauges from the battle's scene manager. Init sets both sliders of each
 * side to the current totals, and later changes go through PlayerHpChange or EnemyHpChange into
 * the shared HpChange. There the sliders move by the change, while the count is written from the
 * manager's totals. Part names are built as side plus suffix, such as "player" + "slider_r", so
 * one method serves both sides.
 */
#include "cards/battle/ui/LifesliderUI.h"

#include <algorithm>

#include "cards/RogueLikeCardSceneManager.h"
#include "cards/battle/ui/BattleUi.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Slider.h"

namespace {
const std::string& R() { return LifesliderUI::kResource; }

eng::Slider* SliderOf(const DecendantsBag& bag, const std::string& name) {
    eng::GameObject* g = BattleUi::Part(bag, R(), name);
    return g ? g->GetComponent<eng::Slider>() : nullptr;
}

// Hit points below zero are shown as zero: -3 of 50 gives "0/50". The maximum is written as it is.
std::string Count(int cur, int max) { return std::to_string(std::max(cur, 0)) + "/" + std::to_string(max); }
}  // namespace

void LifesliderUI::Init() {
    lifesliderUI = BattleUi::Push(R(), lifesliderUIBag, [] { DestroyInstance(); });
    RogueLikeCardSceneManager* m = BattleUi::Battle();
    if (!lifesliderUI || !m) return;
    BattleUi::SetText(lifesliderUIBag, R(), "playertext", Count(m->curourHp, m->ourHp));
    BattleUi::SetText(lifesliderUIBag, R(), "enemytext", Count(m->curenemyHp, m->enemyHp));
    for (const auto& [side, cur, max] : {std::tuple{"player", m->curourHp, m->ourHp}, std::tuple{"enemy", m->curenemyHp, m->enemyHp}})
        for (const char* kind : {"slider_r", "slider_y"})
            if (eng::Slider* s = SliderOf(lifesliderUIBag, std::string(side) + kind)) {
                // The range goes in before the value, so the value is set against this battle's
                // maximum.
                s->minValue = 0;
                s->maxValue = static_cast<float>(max);
                s->SetValueWithoutNotify(static_cast<float>(cur));
            }
    BattleUi::SetText(lifesliderUIBag, R(), "playerHurtText", "");
    BattleUi::SetText(lifesliderUIBag, R(), "enemyHurtText", "");
}

float LifesliderUI::HpChange(const std::string& side, int num, int cur, int max) {
    // No change leaves the sliders and texts untouched and returns the short wait.
    if (num == 0) return 0.01f;
    eng::Slider* live = SliderOf(lifesliderUIBag, side + "slider_r");
    eng::Slider* trail = SliderOf(lifesliderUIBag, side + "slider_y");
    if (live) {
        // The goal is taken from the live slider, before it is moved below. With live at 30 and a
        // change of -7, live jumps to 23 and the trail glides there.
        const float to = live->value() + static_cast<float>(num);
        if (trail) {
            // A second hit may land while the trail still moves. The old glide is dropped and the
            // new one starts where the trail stands, say from 26 down to 18.
            eng::Tween::KillTweensOf(trail);
            eng::Ref<eng::GameObject> keep = trail->gameObject();
            eng::Tween::Float([trail] { return trail->value(); },
                              [keep](float v) {
                                  if (eng::GameObject* g = keep.get())
                                      if (auto* s = g->GetComponent<eng::Slider>()) s->SetValueWithoutNotify(v);
                              },
                              to, 0.8f)
                .SetEase(eng::Ease::Linear)
                .SetTarget(trail);
        }
        live->SetValueWithoutNotify(to);
    }
    eng::GameObject* text = BattleUi::Part(lifesliderUIBag, R(), side + "text");
    BattleUi::PlayState(text, R(), side + "text", side + "text");
    BattleUi::SetText(lifesliderUIBag, R(), side + "text", Count(cur, max));
    // The plus sign is added by hand, since to_string writes just the minus: 5 gives "+5", -7
    // gives "-7".
    BattleUi::SetText(lifesliderUIBag, R(), side + "HurtText", (num > 0 ? "+" : "") + std::to_string(num));
    return BattleUi::PlayState(BattleUi::Part(lifesliderUIBag, R(), side + "HurtText"), R(), side + "HurtText", side + "HurtText");
}

// The count is read from the manager at this moment, so it matches the gauge when the manager's
// total already includes `num`.
float LifesliderUI::PlayerHpChange(int num) {
    RogueLikeCardSceneManager* m = BattleUi::Battle();
    return m ? HpChange("player", num, m->curourHp, m->ourHp) : 0.01f;
}

float LifesliderUI::EnemyHpChange(int num) {
    RogueLikeCardSceneManager* m = BattleUi::Battle();
    return m ? HpChange("enemy", num, m->curenemyHp, m->enemyHp) : 0.01f;
}

float LifesliderUI::GetEndTime() { return BattleUi::ClipLength(BattleUi::Part(lifesliderUIBag, R(), "enemyHurtText"), R(), "enemyHurtText"); }
