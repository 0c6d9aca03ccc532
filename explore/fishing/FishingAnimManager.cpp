/*
 * Switches the fishing pictures and fires their animator triggers, while the fishing manager
 * decides when. `Awake` gathers the panel's parts by name, and every later call looks them up
 * there, so nothing can show before it. The methods that return seconds let the caller schedule
 * its next step for the end of the animation. A missing part or clip costs a log line or nothing
 * at all, and the fishing flow still continues.
 */
#include "explore/fishing/FishingAnimManager.h"

#include <algorithm>
#include <cstring>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "shell/cache/AnimUtil.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(FishingAnimManager);

namespace {
constexpr const char* kPictures[] = {"Fishing1", "Fishing2", "Fishing3", "Fishing4", "Bang"};
}  // namespace

void FishingAnimManager::Awake() { FishingAnimUIBag = UIHelper::BuildDecendantsBag(gameObject(), nullptr, true); }

void FishingAnimManager::Show(std::initializer_list<const char*> shown, const char* untouched) {
    for (const char* name : kPictures) {
        if (untouched && std::strcmp(name, untouched) == 0) continue;
        // Names are compared by content, since equal literals need not share an address. An empty
        // `shown` matches nothing, so `Preparation` hides all five pictures.
        const bool on = std::any_of(shown.begin(), shown.end(), [&](const char* s) { return std::strcmp(s, name) == 0; });
        if (eng::GameObject* g = UIHelper::Get(FishingAnimUIBag, name)) g->SetActive(on);
        else tLog::LogError("UI resource " + PanelPath + " has no part \"" + name + "\"", "");
    }
}

void FishingAnimManager::Trigger(const std::string& part, const std::string& trigger) {
    eng::GameObject* g = UIHelper::Get(FishingAnimUIBag, part);
    auto* animator = g ? g->GetComponent<eng::Animator>() : nullptr;
    if (!animator) {
        tLog::LogError("UI resource " + PanelPath + ": part \"" + part + "\" has no animator", "");
        return;
    }
    animator->SetTrigger(trigger);
}

float FishingAnimManager::Length(const std::string& part, const std::string& clip) {
    eng::GameObject* g = UIHelper::Get(FishingAnimUIBag, part);
    // A missing part or animator goes on as null and ends in the same error branch as a missing
    // clip.
    std::shared_ptr<eng::AnimationClip> c = AnimUtil::GetAnimationClip(g ? g->GetComponent<eng::Animator>() : nullptr, clip);
    if (!c) {
        tLog::LogError("UI resource " + PanelPath + ": the animator of \"" + part + "\" has no clip \"" + clip +
                           "\"; its length is 0",
                       "");
        return 0;
    }
    return c->length;
}

void FishingAnimManager::Preparation() { Show({}); }

void FishingAnimManager::BeforeFallingnet() { Show({"Fishing1"}); }

float FishingAnimManager::Fallingnet() {
    // "Fishing4" keeps whatever state it had; the other three pictures are hidden.
    Show({"Fishing2"}, "Fishing4");
    Trigger("Fishing2", "Fallingnet");
    // The sum covers both clips, so the caller's timer ends after the second: clips of 1.5 and 0.5
    // seconds give 2.
    return Length("Fishing2", "Fishing2_1") + Length("Fishing2", "Fishing2");
}

void FishingAnimManager::FallingWait() {
    Show({"Fishing2"});
    Trigger("Fishing2", "FailingWait");
}

float FishingAnimManager::Fail() {
    Show({"Fishing2"});
    // "Fishing2_3" is not among the pictures `Show` switches, so it has to be turned on
    // separately.
    if (eng::GameObject* g = UIHelper::Get(FishingAnimUIBag, "Fishing2_3")) g->SetActive(true);
    Trigger("Fishing2", "Fail");
    return Length("Fishing2", "Fishing2_2");
}

void FishingAnimManager::RiseToTheBait() { Show({"Fishing3", "Bang"}); }

void FishingAnimManager::BangDisAble() {
    // Hides "Bang" alone, so the "Fishing3" that `RiseToTheBait` showed with it stays visible.
    if (eng::GameObject* g = UIHelper::Get(FishingAnimUIBag, "Bang")) g->SetActive(false);
}

float FishingAnimManager::Draw() {
    Show({"Fishing4"});
    return Length("Fishing4", "Fishing4_1") + Length("Fishing4", "Fishing4");
}
