#include "shell/cache/AnimUtil.h"

std::shared_ptr<eng::AnimationClip> AnimUtil::GetAnimationClip(const eng::Animator* animator, const std::string& name) {
    return animator ? animator->FindClip(name) : nullptr;
}
