#pragma once
// "Foreword_2": the chase in the storm, the lightning, a history event, the fleet from the sky and
// the second story battle.
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "story/scenes/StoryScene.h"

class SecondForewordController : public StoryScene {
    ENG_COMPONENT_NOCOPY(SecondForewordController)
public:
    static constexpr const char* kObjectName = "SecondForewordController";
    static constexpr const char* kSceneName = "Foreword_2";
    static void Register();

    eng::Ref<eng::GameObject> player;
    eng::Ref<eng::GameObject> Lightning;
    eng::Ref<eng::GameObject> BlackMask;  // never set: the black canvas is found by name

    // The black canvas fades out, the ship runs (on real time) and the first talk plays.
    void Show();
    // The lightning, then the history event and the fleet from the sky.
    void LightningEvents();

protected:
    void Run() override;
};
