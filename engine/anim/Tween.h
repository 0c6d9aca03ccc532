#pragma once
// Tweens and sequences. A tween is owned by the tween system; game code keeps a TweenHandle, which is
// a plain id and harmless once the tween is gone. Fluent setup:
//   Tween::LocalMove(tr, to, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([] { ... });
// Rules every tween follows:
// - it starts (captures its start value, fires OnStart) when its delay is over, not when it is made;
// - it runs on game time (Time::deltaTime) unless SetUpdate(true) puts it on unscaled time;
// - it is ticked once per frame in the Tweens phase; a tween made during a frame before that phase
//   moves in the same frame;
// - when its target (a transform, a widget, anything given to SetTarget) is destroyed, the tween is
//   killed before it touches the target again, and OnKill fires; OnComplete then never runs;
// - at its end OnComplete fires, then the tween is killed (OnKill fires as well).
// Default ease OutQuad, like the usual tween library; say Linear where a linear ramp is meant.
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"

namespace eng {

class Object;
class Transform;
class RectTransform;
class IColorTarget;
class IAlphaTarget;

enum class LoopType { Restart, Yoyo };

namespace tween_detail {
enum class Callback { Start, Update, Complete, Kill };
void SetEase(uint64_t id, Ease e);
void SetEaseName(uint64_t id, std::string_view name);
void SetDelay(uint64_t id, float seconds);
void SetLoops(uint64_t id, int loops, LoopType type);
void SetUnscaled(uint64_t id, bool unscaled);
void SetRelative(uint64_t id, bool relative);
void SetFrom(uint64_t id);
void SetTarget(uint64_t id, const Object* target);
void SetCallback(uint64_t id, Callback which, std::function<void()> fn);
void Kill(uint64_t id, bool complete);
void Complete(uint64_t id);
void Pause(uint64_t id);
void Play(uint64_t id);
bool IsActive(uint64_t id);
bool IsPlaying(uint64_t id);
}  // namespace tween_detail

// Shared fluent surface of tweens and sequences; every setter returns the handle itself.
template <class Self>
class TweenControl {
public:
    Self& SetEase(Ease e) { return Do(tween_detail::SetEase, e); }
    // For eases named by data; an unknown name is an error naming it and gives Linear.
    Self& SetEase(std::string_view name) { return Do(tween_detail::SetEaseName, name); }
    Self& SetDelay(float seconds) { return Do(tween_detail::SetDelay, seconds); }
    // loops: play count, -1 for endless. Yoyo plays every second pass backwards.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        tween_detail::SetLoops(id_, loops, type);
        return self();
    }
    // true: runs on unscaled (real) time, so it moves while the time scale is 0.
    Self& SetUpdate(bool unscaledTime) { return Do(tween_detail::SetUnscaled, unscaledTime); }
    // The end value becomes an offset from the start value ("by" instead of "to").
    Self& SetRelative(bool relative = true) { return Do(tween_detail::SetRelative, relative); }
    // Plays from the given value to the current one instead.
    Self& From() {
        tween_detail::SetFrom(id_);
        return self();
    }
    // Ties the tween to an object: it dies with it, and KillTweensOf(object) finds it.
    Self& SetTarget(const Object* target) { return Do(tween_detail::SetTarget, target); }
    Self& OnStart(std::function<void()> fn) { return On(tween_detail::Callback::Start, std::move(fn)); }
    Self& OnUpdate(std::function<void()> fn) { return On(tween_detail::Callback::Update, std::move(fn)); }
    Self& OnComplete(std::function<void()> fn) { return On(tween_detail::Callback::Complete, std::move(fn)); }
    Self& OnKill(std::function<void()> fn) { return On(tween_detail::Callback::Kill, std::move(fn)); }

    // complete = true jumps to the end first (OnComplete fires).
    void Kill(bool complete = false) const { tween_detail::Kill(id_, complete); }
    void Complete() const { tween_detail::Complete(id_); }
    void Pause() const { tween_detail::Pause(id_); }
    void Play() const { tween_detail::Play(id_); }
    // Alive (not killed, not complete). A tween inside a sequence is active while its sequence is.
    bool IsActive() const { return tween_detail::IsActive(id_); }
    bool IsPlaying() const { return tween_detail::IsPlaying(id_); }
    uint64_t id() const { return id_; }

protected:
    uint64_t id_ = 0;

private:
    Self& self() { return static_cast<Self&>(*this); }
    template <class F, class A> Self& Do(F f, A a) {
        f(id_, a);
        return self();
    }
    Self& On(tween_detail::Callback which, std::function<void()> fn) {
        tween_detail::SetCallback(id_, which, std::move(fn));
        return self();
    }
};

class TweenHandle : public TweenControl<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t id) { id_ = id; }
};

// Items are placed on the sequence's own timeline. A tween put into a sequence belongs to it: it must
// be fresh (not started), it plays when the sequence reaches it, its delay counts as part of its span,
// and it is controlled through the sequence (Kill/Pause on it are ignored with a warning).
// Callbacks fire in time order, once per pass. A sequence plays its timeline linearly (its own ease
// is not used; the tweens inside keep theirs).
class SequenceHandle : public TweenControl<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(uint64_t id) { id_ = id; }
    SequenceHandle& Append(const TweenHandle& t);
    // At the start time of the item added last.
    SequenceHandle& Join(const TweenHandle& t);
    SequenceHandle& Insert(float atTime, const TweenHandle& t);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> fn);
    SequenceHandle& InsertCallback(float atTime, std::function<void()> fn);
    operator TweenHandle() const { return TweenHandle(id_); }  // NOLINT: sequences nest like tweens
};

class Tween {
public:
    // Transform moves: world position, local position, single axes.
    static TweenHandle Move(Transform* t, Vec3 to, float duration);
    static TweenHandle MoveX(Transform* t, float to, float duration);
    static TweenHandle MoveY(Transform* t, float to, float duration);
    static TweenHandle LocalMove(Transform* t, Vec3 to, float duration);
    static TweenHandle LocalMoveX(Transform* t, float to, float duration);
    static TweenHandle LocalMoveY(Transform* t, float to, float duration);
    // Local scale.
    static TweenHandle Scale(Transform* t, Vec3 to, float duration);
    static TweenHandle Scale(Transform* t, float uniform, float duration);
    static TweenHandle ScaleX(Transform* t, float to, float duration);
    static TweenHandle ScaleY(Transform* t, float to, float duration);
    // Rotation about z in degrees, interpolated as a plain number: 0 to 720 spins twice.
    static TweenHandle Rotate(Transform* t, float zDegrees, float duration);
    static TweenHandle LocalRotate(Transform* t, float zDegrees, float duration);
    static TweenHandle AnchorPos(RectTransform* t, Vec2 to, float duration);
    // Shakes the local position in x and y around where it was and puts it back at the end.
    // vibrato: shakes per second; randomness: degrees of spread of each new direction (0..180).
    static TweenHandle ShakePosition(Transform* t, float duration, float strength, int vibrato = 10,
                                     float randomness = 90, bool fadeOut = true);
    // Alpha of a canvas group or similar, or the alpha of a widget's colour.
    static TweenHandle Fade(IAlphaTarget* target, float alpha, float duration);
    static TweenHandle Fade(IColorTarget* target, float alpha, float duration);
    static TweenHandle Color(IColorTarget* target, eng::Color to, float duration);
    // Any float or int through a getter and a setter. No target: add SetTarget when the setter
    // touches an object, so the tween dies with it.
    static TweenHandle Float(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    static TweenHandle Int(std::function<int()> get, std::function<void(int)> set, int to, float duration);
    static SequenceHandle Sequence();

    // Kills every tween tied to `target`: the object given to SetTarget, the component a tween drives
    // or that component's GameObject. A sequence with such a tween inside goes whole. Returns how many
    // top-level tweens went.
    template <class T> static int KillTweensOf(const T* target, bool complete = false) {
        if constexpr (std::is_polymorphic_v<T>) return KillTweensOfObject(dynamic_cast<const Object*>(target), complete);
        else return KillTweensOfObject(target, complete);
    }
    static int KillAll(bool complete = false);
    // Top-level tweens alive (sequences count once).
    static int ActiveCount();
    // One tick of every tween; the Tweens frame phase calls it.
    static void Update(float deltaTime, float unscaledDeltaTime);

private:
    static int KillTweensOfObject(const Object* target, bool complete);
};

}  // namespace eng
