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
    // The clip is shared by every toast: its end event is added once.
    if (clip->events.empty()) {
        eng::AnimationEvent end;
        end.time = clip->length;
        end.functionName = "EndAnimation";
        clip->AddEvent(end);
    }
}

eng::Coroutine SkillTrouble::EndNextFrame() {
    co_await eng::NextFrame{};
    EndAnimation();
}

void SkillTrouble::EndAnimation() {
    if (ended_) return;
    ended_ = true;
    if (Global::CallBack then = callback) then();
    eng::Object::Destroy(gameObject());
}
