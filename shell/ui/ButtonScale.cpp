/*
 * Tweens a button's target to a multiple of its resting scale on press or hover and back
 * afterwards. Handlers call Capture before they use that scale.
 */
#include "shell/ui/ButtonScale.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "shell/audio/AudioUtil.h"

REGISTER_COMPONENT(ButtonScale);

namespace {
eng::Vec3 Mul(eng::Vec3 a, eng::Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
}  // namespace

// Reads the resting scale once; reading it again in mid-press would take the shrunken size as the
// new rest.
void ButtonScale::Capture() {
    if (_mStarted) return;
    _mStarted = true;
    if (!tweenTarget) tweenTarget = transform();
    _mScale = tweenTarget->localScale();
}

// A target that carries no button counts as not interactable, so a press then plays the sound
// without scaling.
bool ButtonScale::TargetInteractable() const {
    eng::Transform* t = tweenTarget.get();
    auto* b = t ? t->GetComponent<eng::Button>() : nullptr;
    return b && b->IsInteractable();
}

void ButtonScale::TweenTo(eng::Vec3 scale, float duration) {
    if (eng::Transform* t = tweenTarget.get()) eng::Tween::Scale(t, scale, duration).SetEase(eng::Ease::InOutQuad);
}

void ButtonScale::OnPointerDown(eng::PointerEventData&) {
    // The flag is set before the early return, so it follows the pointer even while the effect is
    // off.
    _isPressed = true;
    if (!enabled() || !showPressed) return;
    Capture();
    AudioUtil::PlaySound("button");
    if (TargetInteractable()) TweenTo(Mul(_mScale, pressed), pressedDuration);
}

void ButtonScale::OnPointerUp(eng::PointerEventData&) {
    _isPressed = false;
    if (!enabled() || !showPressed) return;
    Capture();
    if (TargetInteractable()) TweenTo(_mScale, pressedDuration);
}

void ButtonScale::OnPointerEnter(eng::PointerEventData&) {
    if (!enabled() || !showHover || _isPressed) return;
    Capture();
    TweenTo(Mul(_mScale, hover), hoverDuration);
}

void ButtonScale::OnPointerExit(eng::PointerEventData&) {
    if (!enabled() || !showHover || _isPressed) return;
    Capture();
    TweenTo(_mScale, hoverDuration);
}
