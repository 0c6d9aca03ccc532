#pragma once
// "End_1": the sky fleet comes back over the player's ship, and the first ending battle.
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "story/scenes/StoryScene.h"

class FirstEndController : public StoryScene {
    ENG_COMPONENT_NOCOPY(FirstEndController)
public:
    static constexpr const char* kObjectName = "FirstEndController";
    static constexpr const char* kSceneName = "End_1";
    static void Register();

    eng::Ref<eng::GameObject> player;
    eng::Ref<eng::GameObject> Lightning;
    eng::Ref<eng::GameObject> BlackMask;

    void Show();
    void LightningEvents();

protected:
    void Run() override;
};
