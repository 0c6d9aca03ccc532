#pragma once
#include <memory>
#include <string>

#include "engine/anim/Animator.h"

class AnimUtil {
public:
    // The last of the animator's clips with that name; none when it has none.
    static std::shared_ptr<eng::AnimationClip> GetAnimationClip(const eng::Animator* animator, const std::string& name);
    // A clip shared by every copy of a panel gets the event at its end once, not once per copy.
    static void AddEndEventOnce(eng::AnimationClip& clip, const std::string& functionName);
};
