#include "shell/cache/AnimUtil.h"

std::shared_ptr<eng::AnimationClip> AnimUtil::GetAnimationClip(const eng::Animator* animator, const std::string& name) {
    return animator ? animator->FindClip(name) : nullptr;
}

void AnimUtil::AddEndEventOnce(eng::AnimationClip& clip, const std::string& functionName) {
    if (!clip.events.empty()) return;
    eng::AnimationEvent end;
    end.time = clip.length;
    end.functionName = functionName;
    clip.AddEvent(end);
}
