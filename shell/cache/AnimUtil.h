#pragma once
#include <memory>
#include <string>

#include "engine/anim/Animator.h"

class AnimUtil {
public:
    // The last of the animator's clips with that name; none when it has none.
    static std::shared_ptr<eng::AnimationClip> GetAnimationClip(const eng::Animator* animator, const std::string& name);
};
