/*
 * Gives the battle's panels their common tools: pushing a panel and collecting its parts in a bag,
 * finding parts, driving animators, and setting taps, sprites, sounds, timers and tints. A panel
 * calls Push first, since the part lookups read the bag it fills. Resource names are passed
 * without the "RLCard/" folder, which is added here. Animator helpers return a clip's length in
 * seconds, and 0 when the part, its animator or the clip is missing, so callers can use the result
 * directly as a wait.
 */
#include "cards/battle/ui/BattleUi.h"

#include "cards/RogueLikeCardSceneManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/AnimUtil.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

RogueLikeCardSceneManager* BattleUi::Battle() { return Grid::rogueLikeCardSceneManager.get(); }

eng::GameObject* BattleUi::Push(const std::string& resource, DecendantsBag& bag, Global::CallBack onDestroy) {
    eng::GameObject* panel = UIManager::PushUI("RLCard/" + resource, std::move(onDestroy));
    // Emptied before the failure test, so that after a failed push the bag does not still lead to
    // the parts of an earlier panel.
    bag.clear();
    if (!panel) {
        tLog::LogError("card battle: no UI resource \"RLCard/" + resource + "\"", "");
        return nullptr;
    }
    bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    return panel;
}

eng::GameObject* BattleUi::Part(const DecendantsBag& bag, const std::string& resource, const std::string& part) {
    return DialogParts::Find(bag, "RLCard/" + resource, part);
}

eng::Text* BattleUi::TextOf(const DecendantsBag& bag, const std::string& resource, const std::string& part) {
    return DialogParts::FindText(bag, "RLCard/" + resource, part);
}

bool BattleUi::SetText(const DecendantsBag& bag, const std::string& resource, const std::string& part, const std::string& text) {
    return DialogParts::SetText(bag, "RLCard/" + resource, part, text);
}

void BattleUi::Show(const DecendantsBag& bag, const std::string& resource, const std::string& part, bool on) {
    DialogParts::SetActive(bag, "RLCard/" + resource, part, on);
}

eng::Animator* BattleUi::AnimatorOf(eng::GameObject* go, const std::string& resource) {
    // A null part is passed over without a log entry; only a part that exists but lacks an
    // animator is logged here.
    if (!go) return nullptr;
    auto* a = go->GetComponent<eng::Animator>();
    if (!a) tLog::LogError("UI resource RLCard/" + resource + ": part \"" + go->name + "\" has no animator", "");
    return a;
}

float BattleUi::ClipLength(eng::GameObject* go, const std::string& resource, const std::string& clip) {
    eng::Animator* a = AnimatorOf(go, resource);
    if (!a) return 0;
    auto c = AnimUtil::GetAnimationClip(a, clip);
    if (!c) {
        tLog::LogError("UI resource RLCard/" + resource + ": part \"" + go->name + "\" has no clip \"" + clip + "\"", "");
        // The 0 also serves as the mark of failure: BattleOverlay::CloseAfter closes its panel at
        // once on it.
        return 0;
    }
    return c->length;
}

float BattleUi::PlayState(eng::GameObject* go, const std::string& resource, const std::string& state, const std::string& clip) {
    eng::Animator* a = AnimatorOf(go, resource);
    if (!a) return 0;
    // A missing state is logged, but the clip's length is still returned, so the caller's timing
    // stays the same.
    if (a->HasState(state)) a->Play(state, 0);
    else tLog::LogError("UI resource RLCard/" + resource + ": part \"" + go->name + "\" has no state \"" + state + "\"", "");
    return ClipLength(go, resource, clip);
}

float BattleUi::Trigger(eng::GameObject* go, const std::string& resource, const std::string& trigger, const std::string& clip) {
    eng::Animator* a = AnimatorOf(go, resource);
    if (!a) return 0;
    // The length comes from the clip the caller names, not from the state the trigger leads to, so
    // the two must be kept in step.
    a->SetTrigger(trigger);
    return ClipLength(go, resource, clip);
}

void BattleUi::SetBool(eng::GameObject* go, const std::string& name, bool value) {
    if (!go) return;
    if (auto* a = go->GetComponent<eng::Animator>()) a->SetBool(name, value);
}

void BattleUi::OnTap(eng::GameObject* go, const std::string& resource, std::function<void()> action) {
    if (!go) return;
    auto* b = go->GetComponent<eng::Button>();
    if (!b) {
        tLog::LogError("UI resource RLCard/" + resource + ": part \"" + go->name + "\" has no Button", "");
        return;
    }
    // Old handlers are removed first, so setting up the same part again replaces its action;
    // otherwise one tap would run both.
    b->onClick.Clear();
    b->onClick.Add(std::move(action));
}

void BattleUi::ClearTaps(eng::GameObject* go) {
    if (!go) return;
    if (auto* b = go->GetComponent<eng::Button>()) b->onClick.Clear();
}

void BattleUi::SetSprite(eng::GameObject* go, const std::string& name) {
    if (!go) return;
    auto* img = go->GetComponent<eng::Image>();
    if (!img) return;
    std::shared_ptr<eng::Sprite> s;
    // The scene's own icons come first; s stays null without a battle or an icon manager, and then
    // the atlas below is used.
    if (RogueLikeCardSceneManager* m = Battle(); m && m->cardIconManager) s = m->cardIconManager->Get(name);
    // The scene's atlas component may hold none: the card atlas itself, whose lookup of a name it
    // lacks gives the labelled box.
    if (!s) s = eng::SpriteAtlas::Load("Sprites/Card/cardatlas")->GetSprite(name);
    img->SetSprite(std::move(s));
}

void BattleUi::Sound(const std::string& name) { AudioUtil::PlaySound(name); }

void BattleUi::After(float seconds, std::function<void()> callback) {
    // With no battle the callback is dropped, so work that must happen in any case cannot rely on
    // this timer.
    if (RogueLikeCardSceneManager* m = Battle()) m->After(seconds, std::move(callback));
}

void BattleUi::TweenColour(eng::GameObject* go, float r, float g, float b, float a, float seconds) {
    if (!go) return;
    if (auto* img = go->GetComponent<eng::Image>()) {
        // A tint still running on this image is stopped first, or two tweens would write its
        // colour at once. SetTarget ties the new tween to the image so that the next call can find
        // and stop it.
        eng::Tween::KillTweensOf(img);
        eng::Tween::Color(img, eng::Color(r, g, b, a), seconds).SetTarget(img);
    }
}
