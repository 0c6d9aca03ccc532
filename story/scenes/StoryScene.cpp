/*
 * Runs a story scene's timed steps and keeps later ones from starting once the scene is stopped.
 * When the preload is over, PreloadOver calls Run once; the steps then chain through Live
 * callbacks, tweens recorded in tweens_, and coroutines. Callbacks wrapped by Live share the flag
 * live_, which StopSteps lowers for good before it kills the rest. Scene objects are found by
 * name, and a missing one shortens its step instead of breaking the chain.
 */
#include "story/scenes/StoryScene.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "shell/audio/AudioUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "story/TaskBag.h"

void StoryScene::RegisterStoryScene(const std::string& scene, const std::string& objectName,
                                    std::function<void(eng::GameObject*)> make) {
    eng::SceneManager::RegisterScene(scene, [scene, objectName, make](eng::Scene&) {
        if (eng::Resources::Instantiate("Prefabs/Foreword/" + scene)) return;
        tLog::LogError("StoryScene: no \"Prefabs/Foreword/" + scene + "\"; a bare scene is built", "");
        // CameraSize and LightningEvents look the camera up by this name, so their steps still
        // find one in the bare scene.
        eng::GameObject* cam = eng::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<eng::Camera>();
        make(eng::GameObject::Create(objectName));
    });
}

void StoryScene::Start() {
    scenes_.push_back(this);
    SceneManagerWithLoading::Start();
    UIManager::Init();
}

void StoryScene::PreloadOver() {
    SceneManagerWithLoading::PreloadOver();
    // A second call, or one after StopSteps, starts nothing. ran_ is set before Run, so Run cannot
    // be entered again from inside itself.
    if (ran_ || !stepsLive()) return;
    ran_ = true;
    Run();
}

void StoryScene::OnDestroy() {
    StopSteps();
    scenes_.erase(std::remove(scenes_.begin(), scenes_.end(), this), scenes_.end());
}

// The flag goes down first, so a Live callback that fires during the kills does nothing. tweens_
// can also hold ids of tweens that have ended, as nothing takes them out earlier.
void StoryScene::StopSteps() {
    *live_ = false;
    for (uint64_t id : tweens_) eng::TweenHandle(id).Kill();
    tweens_.clear();
    StopAllCoroutines();
}

void StoryScene::StopAllScenes() {
    // Loops over a copy, so a scene leaving scenes_ meanwhile does not upset the loop.
    for (StoryScene* s : std::vector<StoryScene*>(scenes_)) s->StopSteps();
}

eng::GameObject* StoryScene::Need(const std::string& name) {
    eng::GameObject* go = eng::GameObject::Find(name);
    if (!go) tLog::LogError(std::string(TypeName()) + ": the scene has no \"" + name + "\"; its step ends at once", "");
    return go;
}

// The closure shares the flag and does not hold the scene, so the check still works after the
// scene is destroyed. It is made when the step is due, not when it is wrapped; an empty step is
// allowed.
StoryScene::Step StoryScene::Live(Step step) {
    return [live = live_, step = std::move(step)] {
        if (*live && step) step();
    };
}

eng::TweenHandle StoryScene::Track(eng::TweenHandle t) {
    tweens_.push_back(t.id());
    return t;
}

eng::SequenceHandle StoryScene::NewSequence() {
    eng::SequenceHandle seq = eng::Tween::Sequence();
    tweens_.push_back(seq.id());
    return seq;
}

// The tween comes back untracked: the caller has to Track it or put it in a tracked sequence, or
// StopSteps will not know of it.
std::optional<eng::TweenHandle> StoryScene::Fade(eng::GameObject* go, float alpha, float duration) {
    if (!go) return std::nullopt;
    if (auto* group = go->GetComponent<eng::CanvasGroup>()) return eng::Tween::Fade(group, alpha, duration);
    if (auto* widget = go->GetComponent<eng::Graphic>()) return eng::Tween::Fade(widget, alpha, duration);
    if (auto* sprite = go->GetComponent<eng::SpriteRenderer>()) return eng::Tween::Fade(sprite, alpha, duration);
    tLog::LogError("StoryScene: \"" + go->name + "\" has nothing to fade; its step ends at once", "");
    return std::nullopt;
}

void StoryScene::AppendFade(eng::SequenceHandle& seq, eng::GameObject* go, float alpha, float duration) {
    if (std::optional<eng::TweenHandle> t = Fade(go, alpha, duration)) seq.Append(*t);
    else seq.AppendInterval(0);
}

std::optional<eng::TweenHandle> StoryScene::CameraSize(float size, float duration) {
    eng::GameObject* go = Need("Main Camera");
    auto* cam = go ? go->GetComponent<eng::Camera>() : nullptr;
    if (!cam) return std::nullopt;
    eng::Ref<eng::Camera> ref(cam);
    // The tween may outlast the camera, so both functions go through a Ref: with the camera gone,
    // one gives 0 and the other does nothing.
    return eng::Tween::Float([ref] { return ref ? ref->orthographicSize : 0.0f; },
                             [ref](float v) {
                                 if (ref) ref->orthographicSize = v;
                             },
                             size, duration)
        .SetTarget(cam);
}

void StoryScene::Chat(const std::string& id, int y, Step then) {
    NpcChatControl::PlayNpcChat(id, y, "", "", Live(std::move(then)), false, 0);
}

void StoryScene::Music(const std::string& track) {
    AudioUtil::initAudio(gameObject());
    AudioUtil::PlayMusic(track, true);
}

void StoryScene::Battle(const std::string& id) { TaskBag::StoryBattle(id); }

void StoryScene::LightningEvents(const std::string& lightning, float size, Step then) {
    // Kept in lightning_ because SkyFleetHndler fades it out later. The scaling is outside the
    // sequence and runs beside the shake, while the zoom waits for the shake to end.
    lightning_ = Need(lightning);
    if (eng::GameObject* l = lightning_.get())
        Track(eng::Tween::ScaleX(l->transform(), 4.5f, 0.5f).SetEase(eng::Ease::OutBounce));
    eng::SequenceHandle seq = NewSequence();
    if (eng::GameObject* cam = Need("Main Camera"))
        seq.Append(eng::Tween::ShakePosition(cam->transform(), 1, 0.8f, 10, 90, true));
    else
        seq.AppendInterval(0);
    if (std::optional<eng::TweenHandle> zoom = CameraSize(size, 1)) seq.Append(zoom->SetEase(eng::Ease::Linear));
    else seq.AppendInterval(0);
    seq.OnComplete(Live(std::move(then)));
}

eng::Coroutine StoryScene::TriggerAfter(eng::Ref<eng::GameObject> warp, float delay) {
    if (delay > 0) co_await eng::WaitForSeconds(delay);
    // Looked up only after the wait, since the warp may have gone meanwhile; in that case nothing
    // is triggered or logged.
    eng::GameObject* go = warp.get();
    auto* animator = go ? go->GetComponent<eng::Animator>() : nullptr;
    if (animator) animator->SetTrigger("AnimOn");
    else if (go) tLog::LogError(std::string(TypeName()) + ": \"" + go->name + "\" has no animator", "");
}

eng::Coroutine StoryScene::SkyFleetHndler(Step then) {
    co_await eng::NextFrame{};
    if (std::optional<eng::TweenHandle> out = Fade(lightning_.get(), 0, 0.5f))
        Track(out->SetEase(eng::Ease::InBounce));
    // Each warp waits in its own routine, so the delays all count from here: warp1 opens without a
    // wait, warp3 after 0.4 s and warp7 after 1.6 s.
    for (int i = 0; i < 7; ++i) {
        eng::Ref<eng::GameObject> warp(Need("warp" + std::to_string(i + 1)));
        if (warp) StartCoroutine(TriggerAfter(warp, kWarpDelays[i]));
    }
    // Two sequences run side by side, each taking the ships in turn for 0.3 s. With all seven
    // present, ship 3 fades and moves from 0.6 s on, and the last move ends at 2.1 s.
    eng::SequenceHandle fadeIn = NewSequence();
    eng::SequenceHandle moves = NewSequence();
    for (int i = 1; i <= 7; ++i) {
        eng::GameObject* ship = Need("SkyFleet_" + std::to_string(i));
        AppendFade(fadeIn, ship, 1, 0.3f);
        // The target is worked out now, before the ship's turn comes: a ship at x = 5 will go to
        // 4.8.
        if (ship) moves.Append(eng::Tween::MoveX(ship->transform(), ship->transform()->position().x - 0.2f, 0.3f));
        else moves.AppendInterval(0);
    }
    moves.OnComplete(Live(std::move(then)));
}
