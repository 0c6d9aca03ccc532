#pragma once
// What the prologue's and the ending's scenes share: the scene built from its prefab, the timed
// steps that only run while the scene's steps are live, a missing object that lets its step end at
// once, and the sky fleet coming out of the warp.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/time/Coroutine.h"
#include "shell/scene/SceneManagerWithLoading.h"

class StoryScene : public SceneManagerWithLoading {
public:
    using Step = std::function<void()>;

    // The scene `scene` from "Prefabs/Foreword/<scene>"; without it, a bare scene whose manager
    // `make` puts on an object of `objectName` (its steps then end at once).
    static void RegisterStoryScene(const std::string& scene, const std::string& objectName,
                                   std::function<void(eng::GameObject*)> make);

    void Start() override;
    void PreloadOver() override;
    void OnDestroy() override;

    // Every sequence, tween and routine of this scene's steps stops, and no pending callback runs.
    void StopSteps();
    // StopSteps on every live story scene: the skip calls it before the new game starts.
    static void StopAllScenes();
    bool stepsLive() const { return live_ && *live_; }

    // Shared by the steps of the scenes; public so tests can run one step by itself.
    // A scene object by name; null after an error line.
    eng::GameObject* Need(const std::string& name);
    // `step` wrapped so it runs only while this scene's steps are live.
    Step Live(Step step);
    // A tracked sequence: StopSteps kills it.
    eng::SequenceHandle NewSequence();
    eng::TweenHandle Track(eng::TweenHandle t);
    // The object's alpha: its canvas group, else its widget's or sprite's colour. None for a
    // missing object or one with nothing to fade (an error line); the caller's step ends at once.
    static std::optional<eng::TweenHandle> Fade(eng::GameObject* go, float alpha, float duration);
    // Appends the fade, or an empty step in its place.
    void AppendFade(eng::SequenceHandle& seq, eng::GameObject* go, float alpha, float duration);
    // The orthographic size of "Main Camera".
    std::optional<eng::TweenHandle> CameraSize(float size, float duration);
    // An NPC chat of table "elsetalk"/"talk", no gift, closing after its last line, type 0.
    void Chat(const std::string& id, int y, Step then);
    // The scene's own music source (made when there is none), looping `track`.
    void Music(const std::string& track);
    // The story battle `id` as the scene's hand-over says.
    void Battle(const std::string& id);

    // The lightning, the shake and the zoom out to `size`; then `then`.
    void LightningEvents(const std::string& lightning, float size, Step then);
    // After one frame: the lightning fades, the warps open, the seven ships fade in while they move
    // 0.2 left one after another; `then` when the moves end.
    eng::Coroutine SkyFleetHndler(Step then);

    inline static const float kWarpDelays[7] = {0, 0.1f, 0.4f, 0.7f, 1.0f, 1.3f, 1.6f};

protected:
    // The scene's steps, once its preload is over.
    virtual void Run() = 0;

    eng::Ref<eng::GameObject> lightning_;

private:
    eng::Coroutine TriggerAfter(eng::Ref<eng::GameObject> warp, float delay);

    std::shared_ptr<bool> live_ = std::make_shared<bool>(true);
    std::vector<uint64_t> tweens_;
    bool ran_ = false;
    inline static std::vector<StoryScene*> scenes_;
};
