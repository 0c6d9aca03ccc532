#pragma once
// The card trial's scene "TryTrainScene": its manager on "Main Camera" picks the view at the entry
// (the main menu, the run's map or the run's start panel) and runs the trial's timed steps, so they
// end with the scene. Its object's save controller takes the replies of slot "6".
#include <functional>
#include <string>
#include <vector>

#include "engine/res/ComponentRegistry.h"
#include "shell/scene/SceneManagerWithLoading.h"

class DataSLController;

class RoadTrialSceneManager : public SceneManagerWithLoading {
    ENG_COMPONENT_NOCOPY(RoadTrialSceneManager)
public:
    static constexpr const char* kObjectName = "Main Camera";
    static constexpr const char* kSceneName = "TryTrainScene";
    static void Register();
    // The manager of the live trial scene, or null.
    static RoadTrialSceneManager* Find();

    DataSLController* dataSLController = nullptr;

    void Start() override;
    std::vector<std::string> InitPreloadFiles() override;
    // Opens the view RoadTrialInitData asks for; `mapFlag` plays the map's opening.
    void RefreshUI(bool mapFlag);
    // `step` after `seconds` of game time, unless the scene has gone by then.
    void After(float seconds, std::function<void()> step);
};
