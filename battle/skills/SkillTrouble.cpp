/*
 * Takes a refusal toast away once it has been seen. Start puts an end event on the toast's clip,
 * which reaches EndAnimation through the name registered in Awake; with no clip, a coroutine calls
 * it a frame later.
 */
#include "battle/skills/SkillTrouble.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "shell/cache/AnimUtil.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(SkillTrouble);

void SkillTrouble::Awake() { RegisterMethod("EndAnimation", &SkillTrouble::EndAnimation); }

void SkillTrouble::Start() {
    eng::Animator* a = GetComponent<eng::Animator>();
    if (!a) a = gameObject()->GetComponentInChildren<eng::Animator>(true);
    std::shared_ptr<eng::AnimationClip> clip = AnimUtil::GetAnimationClip(a, kClip);
    if (!clip) {
        tLog::LogError("SkillTrouble: \"" + kResource + "\" has no clip \"" + kClip + "\"; it ends at once", "");
        StartCoroutine(EndNextFrame());
        return;
    }
    AnimUtil::AddEndEventOnce(*clip, "EndAnimation");
}

eng::Coroutine SkillTrouble::EndNextFrame() {
    co_await eng::NextFrame{};
    EndAnimation();
}

void SkillTrouble::EndAnimation() {
    if (ended_) return;
    // Set before the callback runs, so a second end event or a call from inside the callback does
    // nothing.
    ended_ = true;
    if (Global::CallBack then = callback) then();
    eng::Object::Destroy(gameObject());
}
