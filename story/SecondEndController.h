#pragma once
// "End_2": the second encounter and the second ending battle, an ordinary story battle.
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "story/scenes/StoryScene.h"

class SecondEndController : public StoryScene {
    ENG_COMPONENT_NOCOPY(SecondEndController)
public:
    static constexpr const char* kObjectName = "SecondEndController";
    static constexpr const char* kSceneName = "End_2";
    static void Register();

    eng::Ref<eng::GameObject> player;
    eng::Ref<eng::GameObject> Lightning;  // never set
    eng::Ref<eng::GameObject> BlackMask;

    void Show();

protected:
    void Run() override;
};
