#pragma once
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "shell/ui/UIHelper.h"
#include "shell/util/StandInHook.h"

class Room;

class AnimUtil {
public:
    // The last of the animator's clips with that name; none when it has none.
    static std::shared_ptr<eng::AnimationClip> GetAnimationClip(const eng::Animator* animator, const std::string& name);
    // A clip shared by every copy of a panel gets the event at its end once, not once per copy.
    static void AddEndEventOnce(eng::AnimationClip& clip, const std::string& functionName);
    // A room panel's figure: the room's sailor (a random hand in the warehouse) replaces the bag's
    // "anim" and hides "background_1"; an empty room shows "background_1" and hides "anim".
    static void ReplaceRoomAnim(DecendantsBag& bag, const Room& room);
    // The ship interior's figures (fleet/figures installs them): a figure of `anim` for `room` made
    // beside `placeholder` (null when it cannot be), and a warehouse hand's random animation.
    inline static StandInHook<eng::GameObject*(eng::GameObject* placeholder, const std::string& anim, const Room& room)>
        createRoomFigure;
    inline static StandInHook<std::string()> randomSailorAnim;
};
