#pragma once
// The sea map (scene "Main"): loads the section the hand-over names, preloads the sea's resources
// behind the loading panel, builds the ship, the camera follow, the HUD and the map view, and each
// running frame drives the calendar and the path fleets in a fixed order. While game time is
// paused only the sea HUD refreshes.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/scene/SceneManagerWithLoading.h"

class ExplorePlayer;

class ExploreSceneManager : public SceneManagerWithLoading {
    ENG_COMPONENT_NOCOPY(ExploreSceneManager)
public:
    static constexpr const char* kObjectName = "ExploreSceneManager";
    static constexpr const char* kSceneName = "Main";
    inline static const std::string playerPath = "Prefabs/player";

    eng::Ref<ExplorePlayer> player;

    // The scene "Main": a camera and this manager.
    static void Register();

    void Start() override;
    std::vector<std::string> InitPreloadFiles() override;
    void PreloadOver() override;
    void InitPlayer();
    void Update() override;
    // The talk of a section's first visit; its close grants 2000 exploration honour.
    void CheckNewArea();
    void OnDestroy() override;
};
