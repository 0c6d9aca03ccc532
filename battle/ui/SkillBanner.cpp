/*
 * Ends a skill's banner once, either from an event on its clip or, without the clip, a frame after
 * Start. Both ways meet in EndAnimation, where ended_ lets only the first call through.
 */
#include "battle/ui/SkillBanner.h"

#include "engine/anim/Animator.h"
#include "shell/cache/AnimUtil.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

REGISTER_COMPONENT(SkillBanner);

// The name must match the one Start puts into the clip's end event.
void SkillBanner::Awake() { RegisterMethod("EndAnimation", &SkillBanner::EndAnimation); }

void SkillBanner::Start() {
    std::shared_ptr<eng::AnimationClip> clip = AnimUtil::GetAnimationClip(GetComponent<eng::Animator>(), kClip);
    if (!clip) {
        // Without its clip the banner would never end, and the skill's callback never run.
        tLog::LogError(std::string("SkillBanner: \"") + kPanel + "\" has no clip \"" + kClip + "\"; it ends at once", "");
        StartCoroutine(EndNextFrame());
        return;
    }
    AnimUtil::AddEndEventOnce(*clip, "EndAnimation");
}

eng::Coroutine SkillBanner::EndNextFrame() {
    co_await eng::NextFrame{};
    EndAnimation();
}

void SkillBanner::EndAnimation() {
    if (ended_) return;
    ended_ = true;
    // Called through a local copy, which stays valid even if the callback replaces the member.
    if (Global::CallBack then = callback) then();
    UIManager::PopSpecifiedUI(gameObject());
}
