#pragma once
// "End_3": the player's flagship and the closing talk; then play goes on in "Port".
#include <string>

#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "story/scenes/StoryScene.h"

class ThirdEndController : public StoryScene {
    ENG_COMPONENT_NOCOPY(ThirdEndController)
public:
    static constexpr const char* kObjectName = "ThirdEndController";
    static constexpr const char* kSceneName = "End_3";
    static void Register();

    eng::Ref<eng::GameObject> player;
    eng::Ref<eng::GameObject> Lightning;  // never set
    eng::Ref<eng::GameObject> BlackMask;

    // "Ships/<logoid>/5" of the fleet's flagship; "" (after an error line) without one.
    static std::string FlagshipPicture();
    void Show();

protected:
    void Run() override;
};
