/*
 * Helpers the event panels use to fill, wire and clear named parts of a view, and to announce a
 * gained card. Most go through Part, which logs a missing part and returns null, so a view lacking
 * one loses that detail but the event goes on. PlayObtainEffect continues the caller's flow
 * through its callback.
 */
#include "cardrun/events/EventParts.h"

#include "cards/view/CardView.h"
#include "cards/view/EffectCallback.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/PopBox.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace eventparts {

eng::GameObject* Part(const DecendantsBag& bag, const std::string& resource, const std::string& part) {
    eng::GameObject* g = UIHelper::Get(bag, part);
    if (!g) tLog::LogError("UI resource Prefabs/UI/" + resource + " has no part \"" + part + "\"", "");
    return g;
}

void SetText(const DecendantsBag& bag, const std::string& resource, const std::string& part, const std::string& text) {
    if (eng::GameObject* g = Part(bag, resource, part))
        if (auto* t = g->GetComponent<eng::Text>()) t->SetText(text);
}

void SetActive(const DecendantsBag& bag, const std::string& resource, const std::string& part, bool on) {
    if (eng::GameObject* g = Part(bag, resource, part)) g->SetActive(on);
}

void OnClick(const DecendantsBag& bag, const std::string& resource, const std::string& part, Global::CallBack handler) {
    eng::GameObject* g = Part(bag, resource, part);
    if (!g) return;
    auto* b = g->GetComponent<eng::Button>();
    // A part without a button gets one, so plain card slots can be clicked too.
    if (!b) b = g->AddComponent<eng::Button>();
    // Old handlers go first, so wiring a part again replaces its action instead of running both.
    b->onClick.Clear();
    b->onClick.Add([h = std::move(handler)] {
        if (h) h();
    });
}

void Detach(const DecendantsBag& bag, const std::string& part) {
    // Looks the part up directly rather than through Part, so detaching a slot the view doesn't
    // have logs nothing.
    if (eng::GameObject* g = UIHelper::Get(bag, part))
        if (auto* b = g->GetComponent<eng::Button>()) b->onClick.Clear();
}

CardView* ViewOf(const DecendantsBag& bag, const std::string& resource, const std::string& part) {
    eng::GameObject* g = Part(bag, resource, part);
    if (!g) return nullptr;
    auto* v = g->GetComponent<CardView>();
    // The view component is added on first use and found again afterwards, so repeated calls don't
    // stack components.
    return v ? v : g->AddComponent<CardView>();
}

void ShowCard(const DecendantsBag& bag, const std::string& resource, const std::string& part,
              const std::shared_ptr<RogueLikeCard>& card) {
    if (CardView* v = ViewOf(bag, resource, part)) v->RefreshCardView(card);
}

void ShowSkill(const DecendantsBag& bag, const std::string& resource, const std::string& skillPart,
               const std::string& infoPart, const std::shared_ptr<RogueLikeCard>& card) {
    // Both texts stay empty for a null card or one without a skill, which wipes what the previous
    // card left on the panel.
    std::string skill, info;
    if (card)
        if (const auto& s = card->GetConf().skill) {
            skill = LanguageUtil::get(s->skill);
            info = LanguageUtil::get(s->skillinfo);
        }
    SetText(bag, resource, skillPart, skill);
    SetText(bag, resource, infoPart, info);
}

void ToastCardGained(const std::shared_ptr<RogueLikeCard>& card) {
    if (!card) return;
    PopBox::GetInstance()->PopMessage(card->GetConf().IsLevelled() ? "25" : "23", card->id, 1);
}

// Gives 0 after logging when the object, its animator or the clip is missing, so a caller can use
// the result as a time without a check.
float ClipLength(eng::GameObject* go, const std::string& clip) {
    auto* a = go ? go->GetComponent<eng::Animator>() : nullptr;
    auto c = a ? a->FindClip(clip) : nullptr;
    if (!c) {
        tLog::LogError("effect \"" + (go ? go->name : std::string("?")) + "\" has no clip \"" + clip + "\"", "");
        return 0;
    }
    return c->length;
}

void PlayObtainEffect(const std::shared_ptr<RogueLikeCard>& card, Global::CallBack done) {
    static const std::string kPath = "RLCard/CardObtainTX";
    eng::GameObject* fx = UIManager::PushUI(kPath);
    AudioUtil::PlaySound("GetCard");
    if (!fx) {
        // Without the effect view the callback runs at once; dropping it would leave the caller's
        // event open with its buttons already detached.
        if (done) done();
        return;
    }
    DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(fx, nullptr, false);
    ShowCard(bag, kPath, "NewCard", card);
    auto* cb = fx->AddComponent<EffectCallback>();
    // The callback is timed by the clip's length. Nothing here takes the effect view off again, so
    // the callback has to do it, as CardPickPanel does with RemoveEffect.
    cb->InitCallBack(std::move(done), nullptr, ClipLength(fx, "CardObtainTX"), 0);
}

void RemoveEffect(const std::string& name) {
    // Looks before popping, so a call after the view is gone does nothing.
    if (UIManager::GetSpecifiedUI(name)) UIManager::PopSpecifiedUI(name);
}

}  // namespace eventparts
