#pragma once
// "Foreword_1": four lines on black, the sea uncovered, the opening talk and the first story battle.
#include "engine/res/ComponentRegistry.h"
#include "shell/ui/UIHelper.h"
#include "story/scenes/StoryScene.h"

class FirstForewordController : public StoryScene {
    ENG_COMPONENT_NOCOPY(FirstForewordController)
public:
    static constexpr const char* kObjectName = "BlackCanvas";
    static constexpr const char* kSceneName = "Foreword_1";
    static void Register();

    DecendantsBag BlackCanvasBag;

    // The four lines one after another, then TweenShow and the rest.
    void ShowTexrt();
    // The black screen with its lines fades out as a whole.
    eng::TweenHandle TweenShow();

protected:
    void Run() override;
};
