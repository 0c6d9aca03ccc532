/*
 * Resolves what differs between street and trial, and gives event panels lookup helpers that
 * tolerate missing children. The RunSide methods choose a source by mode and fall back to an empty
 * value, a null or a log line when the data is absent. The runpanel helpers find a child by name,
 * then its component, and skip the action if either is missing. A panel typically reads the run,
 * fills its children through these helpers, chains its steps with Delay and finishes through
 * EndTakenEvent.
 */
#include "cardrun/side/RunSide.h"

#include <algorithm>
#include <utility>

#include "cardrun/MysticalPersonUI.h"
#include "cardrun/RoadTrialSceneManager.h"
#include "cardrun/SeaCardMysticalPersonUI.h"
#include "cardrun/frame/RunMode.h"
#include "cards/TryTrainbag.h"
#include "data/player/UserData.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "port/PortSceneManager.h"
#include "shell/cache/AnimUtil.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "shell/util/DelayToInvoke.h"
#include "world/Map.h"

// The missing run is logged here, so a caller needs just its own null test before using the
// result.
std::shared_ptr<RogueLikeCardBag> RunSide::Bag(RunMode mode) {
    std::shared_ptr<RogueLikeCardBag> bag = mode == RunMode::Street ? StreetRun::Bag() : TrialRun::Bag();
    if (!bag) tLog::LogError(mode == RunMode::Street ? "card run: no street run" : "card run: no trial run", "");
    return bag;
}

std::string RunSide::PortKey(RunMode mode) {
    if (mode == RunMode::Street) return PortSceneInitData::portTypeId.value_or("");
    return TrialPort();
}

std::string RunSide::Area(RunMode mode) {
    if (mode == RunMode::Street) return Grid::map ? Grid::map->mapConf.area : "";
    return TrialArea();
}

// The list is returned by value, so changing the result does not change the stored one. Absent
// user or trial data gives an empty list, which a caller cannot tell from having no entries.
std::vector<std::string> RunSide::LockCards(RunMode mode) {
    if (mode == RunMode::Street) return Grid::userData ? Grid::userData->lockCardIdList : std::vector<std::string>{};
    return Grid::tryTrainbag ? Grid::tryTrainbag->lockCardIdList : std::vector<std::string>{};
}

std::vector<std::string> RunSide::LockWeapons(RunMode mode) {
    if (mode == RunMode::Street)
        return Grid::userData ? Grid::userData->lockSecretWeaponIdList : std::vector<std::string>{};
    return Grid::tryTrainbag ? Grid::tryTrainbag->lockSecretWeaponIdList : std::vector<std::string>{};
}

RogueLikeCardBattleType RunSide::BattleType(RunMode mode) {
    return mode == RunMode::Street ? RogueLikeCardBattleType::Street : RogueLikeCardBattleType::RoadTrial;
}

namespace {
// Picks the behaviour whose coroutines carry the delays. The trial looks on the main camera first
// and falls back to the manager held in Grid; the result may be null, which Delay handles.
eng::Behaviour* DelayHost(RunMode mode) {
    if (mode == RunMode::Street) return Grid::portSceneManager.get();
    if (eng::Camera* cam = eng::Camera::main())
        if (auto* m = cam->gameObject()->GetComponent<RoadTrialSceneManager>()) return m;
    return Grid::roadTrialSceneManager.get();
}
}  // namespace

void RunSide::Delay(RunMode mode, float seconds, Global::CallBack action) {
    if (!action) return;
    eng::Behaviour* host = DelayHost(mode);
    if (!host) {
        tLog::LogError("card run: no scene manager to wait on; the step runs at once", "");
        // This runs inside the call, before Delay returns, so a caller must have its state ready
        // before asking for a delay.
        action();
        return;
    }
    host->StartCoroutine(DelayToInvoke::DelayToInvokeDo(std::move(action), std::max(0.0f, seconds)));
}

void RunSide::MarkPortDone(RunMode mode) {
    if (mode == RunMode::Street)
        StreetRun::MarkDone();
    else
        TrialRun::MarkDone();
}

void RunSide::RefreshStreet(RunMode mode) {
    if (mode == RunMode::Street) StreetRun::Redraw();
}

// The order matters: the row is popped as the top event panel before DestroyPanel closes the frame
// beneath it, and the street is redrawn last, after the port has been marked done.
void RunSide::EndTakenEvent(RunMode mode) {
    PopRow(mode);
    MarkPortDone(mode);
    DestroyPanel(mode);
    RefreshStreet(mode);
}

void RunSide::SetIcon(RunMode mode, eng::GameObject* child, const std::string& name) {
    // A null child returns without a log line; runpanel::Child already reports a child it cannot
    // find.
    if (!child) return;
    auto* img = child->GetComponent<eng::Image>();
    CardIconManager* atlas = mode == RunMode::Street ? MysticalPersonUI::GetInstance()->GetCardIconManager()
                                                     : SeaCardMysticalPersonUI::GetInstance()->GetCardIconManager();
    if (!img || !atlas) {
        tLog::LogError("card run: no image or card atlas for the sprite \"" + name + "\"", "");
        return;
    }
    // An unknown sprite name leaves the image showing what it had before.
    if (auto s = atlas->Get(name))
        img->SetSprite(s);
    else
        tLog::LogError("card run: the card atlas has no sprite \"" + name + "\"", "");
}


namespace runpanel {
namespace {
// Also used for a missing component, with the name extended: a child "life" without a text on
// panel "heal" logs: heal: no child "life's text".
void Missing(const std::string& name, const char* panel) {
    tLog::LogError(std::string(panel) + ": no child \"" + name + "\"", "");
}
}  // namespace

// Reports a missing child itself, so the helpers below test `g` before logging a missing
// component; without that test one missing child would give two lines.
eng::GameObject* Child(const DecendantsBag& bag, const std::string& name, const char* panel) {
    eng::GameObject* g = UIHelper::Get(bag, name);
    if (!g) Missing(name, panel);
    return g;
}

void SetText(const DecendantsBag& bag, const std::string& name, const std::string& value, const char* panel) {
    eng::GameObject* g = Child(bag, name, panel);
    auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
    if (t) t->SetText(value);
    else if (g) Missing(name + "'s text", panel);
}

void SetActive(const DecendantsBag& bag, const std::string& name, bool on, const char* panel) {
    if (eng::GameObject* g = Child(bag, name, panel)) g->SetActive(on);
}

void SetSlider(const DecendantsBag& bag, const std::string& name, float value, const char* panel) {
    eng::GameObject* g = Child(bag, name, panel);
    auto* s = g ? g->GetComponent<eng::Slider>() : nullptr;
    if (s) s->SetValue(value);
    else if (g) Missing(name + "'s slider", panel);
}

void TweenSlider(const DecendantsBag& bag, const std::string& name, float value, float seconds, const char* panel) {
    eng::GameObject* g = Child(bag, name, panel);
    auto* s = g ? g->GetComponent<eng::Slider>() : nullptr;
    if (!s) {
        if (g) Missing(name + "'s slider", panel);
        return;
    }
    // The two functions below run after this one has returned, when the panel may already be
    // closed. They hold a Ref rather than the raw pointer, so a slider that is gone reads as 0 and
    // is no longer written.
    eng::Ref<eng::Slider> ref = s;
    // The tween starts from the slider's current value. With linear easing, going from 40 to 63
    // over 1 s passes 51.5 at 0.5 s.
    eng::Tween::Float([ref] { return ref ? ref->value() : 0.0f; },
                      [ref](float v) {
                          if (ref) ref->SetValue(v);
                      },
                      value, seconds)
        .SetEase(eng::Ease::Linear)
        .SetTarget(g);
}

void OnClick(const DecendantsBag& bag, const std::string& name, Global::CallBack action, const char* panel) {
    eng::GameObject* g = Child(bag, name, panel);
    auto* b = g ? g->GetComponent<eng::Button>() : nullptr;
    if (!b) {
        if (g) Missing(name + "'s button", panel);
        return;
    }
    // Adds to the button's listeners instead of replacing them, so wiring the same button twice
    // makes one click run both actions.
    b->onClick.Add(std::move(action));
}

void Trigger(const DecendantsBag& bag, const std::string& name, const std::string& trigger, const char* panel) {
    eng::GameObject* g = Child(bag, name, panel);
    auto* a = g ? g->GetComponent<eng::Animator>() : nullptr;
    if (a) a->SetTrigger(trigger);
    else if (g) Missing(name + "'s animator", panel);
}

void EnableAnimator(const DecendantsBag& bag, const std::string& name, const char* panel) {
    eng::GameObject* g = Child(bag, name, panel);
    auto* a = g ? g->GetComponent<eng::Animator>() : nullptr;
    if (a) a->SetEnabled(true);
    else if (g) Missing(name + "'s animator", panel);
}

std::string HpText(int cur, int max) { return std::to_string(cur) + "/" + std::to_string(max); }

// The guard prevents a division by zero. The result is not capped: 45 of 60 gives 75, and 90 of 60
// gives 150.
float BarValue(int cur, int max) {
    if (max <= 0) {
        tLog::LogError("card run: the run's maximum HP is " + std::to_string(max) + "; the bars read 0", "");
        return 0;
    }
    // Both values become float before the division; in integers 45 / 60 would be 0.
    return static_cast<float>(cur) / static_cast<float>(max) * 100.0f;
}

// Searches one animator, the one GetComponentInChildren returns for the panel, so a clip on
// another animator further down is reported as missing. The 0 returned then can go straight into a
// delay as no wait.
float ClipLength(eng::GameObject* panel, const std::string& clip) {
    auto* a = panel ? panel->GetComponentInChildren<eng::Animator>() : nullptr;
    auto c = a ? AnimUtil::GetAnimationClip(a, clip) : nullptr;
    if (!c) {
        tLog::LogError("card run: no clip \"" + clip + "\" to wait for; no wait", "");
        return 0;
    }
    return c->length;
}
}  // namespace runpanel
