#pragma once
// "Foreword_4": two closing lines, then the new game starts in "Port".
#include "engine/res/ComponentRegistry.h"
#include "shell/ui/UIHelper.h"
#include "story/scenes/StoryScene.h"

class FourthForewordController : public StoryScene {
    ENG_COMPONENT_NOCOPY(FourthForewordController)
public:
    static constexpr const char* kObjectName = "BlackCanvas";
    static constexpr const char* kSceneName = "Foreword_4";
    static void Register();

    DecendantsBag BlackCanvasBag;

    // The picture fades, the lines break at each "t" and show one after the other; then the game.
    void Show();
    // Each letter "t" of a closing line is a line break.
    static std::string BreakLines(std::string text);

protected:
    void Run() override;
};
