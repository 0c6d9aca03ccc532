#pragma once
// The decorative screen edge kept for the whole process ("Prefabs/uiMask"): along the bottom two
// little sea things drift by in an endless loop, each pass with newly drawn pictures; the top
// emblem bobs when tapped, and the eleventh tap plays a longer turn during which taps do nothing.
// Only the top emblem takes taps.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {
class AnimationClip;
class Animator;
class Image;
}  // namespace eng

class UIMaskTool : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(UIMaskTool)
public:
    inline static eng::Ref<UIMaskTool> Instance;

    eng::Ref<eng::Animator> downAnimator;
    std::shared_ptr<eng::AnimationClip> uiMask_downClip;
    eng::Ref<eng::Image> thingsImage;
    eng::Ref<eng::Image> thingsImage_1;
    eng::Ref<eng::Animator> upAnimator;
    int clickNum = 0;

    void Awake() override;
    void Start() override;
    void EnddownAnimator();
    void AddUpListener();
    void ClickHead();

private:
    // "screen/screen_down/5_" + 1..7.
    static void DrawThing(eng::Image* image);
};
