#pragma once
// The fishing pictures of "Explore/FishingAnimUI" (the panel under the fishing panel): which of
// them shows, the trigger it plays, and how long the cast, the fail and the haul last, read from
// the clips of the animators on "Fishing2" and "Fishing4".
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/ui/UIHelper.h"

class FishingAnimManager : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(FishingAnimManager)
public:
    inline static const std::string PanelPath = "Explore/FishingAnimUI";

    DecendantsBag FishingAnimUIBag;

    void Awake() override;
    void Preparation();
    void BeforeFallingnet();
    // Seconds of the cast and the wait clips.
    float Fallingnet();
    void FallingWait();
    // Seconds of the fail clip.
    float Fail();
    void RiseToTheBait();
    void BangDisAble();
    // Seconds of the haul's two clips.
    float Draw();

private:
    // Shows the pictures named in `shown` among "Fishing1" to "Fishing4" and "Bang", hides the
    // others but `untouched`.
    void Show(std::initializer_list<const char*> shown, const char* untouched = nullptr);
    void Trigger(const std::string& part, const std::string& trigger);
    // The clip's length; a missing clip is an error line and 0, and the flow goes on.
    float Length(const std::string& part, const std::string& clip);
};
