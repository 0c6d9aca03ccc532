#pragma once
#include "engine/res/ComponentRegistry.h"
#include "shell/scene/PlaceholderScene.h"

// Placeholder of the port town's manager until the port is built.
class PortSceneManager : public PlaceholderScene {
    ENG_COMPONENT_NOCOPY(PortSceneManager)
public:
    static constexpr const char* kObjectName = "PortSceneManager";
    static constexpr const char* kSceneName = "Port";
    static void Register() { RegisterPlaceholderScene<PortSceneManager>("Port"); }

    // Rebuilds the port's main screen after the panel stack was emptied. Not built yet: says so, once.
    void Init();

protected:
    const char* SceneName() const override { return "Port"; }
    void Remember() override;
};
