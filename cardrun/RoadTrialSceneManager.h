#pragma once
#include "engine/res/ComponentRegistry.h"
#include "shell/scene/PlaceholderScene.h"

// Placeholder of the card trial's scene manager until the card run is built.
class RoadTrialSceneManager : public PlaceholderScene {
    ENG_COMPONENT_NOCOPY(RoadTrialSceneManager)
public:
    static constexpr const char* kObjectName = "RoadTrialSceneManager";
    static constexpr const char* kSceneName = "TryTrainScene";
    static void Register() { RegisterPlaceholderScene<RoadTrialSceneManager>("TryTrainScene"); }

    // Builds the trial's view (its main menu, the run's area map or its start panel). Not built
    // yet: says so, once.
    void RefreshUI(bool mapFlag);

protected:
    const char* SceneName() const override { return "TryTrainScene"; }
    // The trial's main menu leads back to the title.
    PlaceholderWay Way() const override { return PlaceholderWay::Title; }
    void Remember() override;
};
