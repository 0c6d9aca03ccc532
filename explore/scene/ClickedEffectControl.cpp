/*
 * Removes a tap marker after its clip: Awake registers the removal method under a name, and Start
 * schedules it by that same name, so the two strings must match.
 */
#include "explore/scene/ClickedEffectControl.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "shell/cache/AnimUtil.h"

REGISTER_COMPONENT(ClickedEffectControl);

void ClickedEffectControl::Awake() { RegisterMethod("DestoryClickEffect", &ClickedEffectControl::DestoryClickEffect); }

void ClickedEffectControl::Start() {
    auto* animator = gameObject()->GetComponent<eng::Animator>();
    auto clip = animator ? AnimUtil::GetAnimationClip(animator, "collideEffect") : nullptr;
    // Without an animator or the clip the delay is 0.
    length = clip ? clip->length : 0;
    Invoke("DestoryClickEffect", length);
}

void ClickedEffectControl::DestoryClickEffect() { eng::Object::Destroy(gameObject()); }
