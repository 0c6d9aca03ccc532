#pragma once
// The scene "Port": on every arrival it builds the port's row and saved state, opens the screen
// the caller asked for, reports the arrival to the story, hands older saves the two late secret
// treasures once, uploads the autosave on the first qualifying arrival and every third after it,
// and carries the results of a capture and of a regional war's port battles. It sits on "Main
// Camera" beside the camera; every panel of the port reads the port through it.
#include <memory>
#include <string>
#include <vector>

#include "data/rows/world/PortConf.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/scene/SceneManagerWithLoading.h"

class DataSLController;
class PortInfo;
class SecretTreasure;

class PortSceneManager : public SceneManagerWithLoading {
    ENG_COMPONENT_NOCOPY(PortSceneManager)
public:
    static constexpr const char* kObjectName = "Main Camera";
    static constexpr const char* kSceneName = "Port";
    // The save version; an older save gets the late secret treasures once.
    inline static const std::string kVersion = "1805231";
    inline static const std::string AutoSlot = "5";

    PortConf portConf;
    std::shared_ptr<PortInfo> portInfo;
    eng::Ref<DataSLController> dataSLController;

    // The scene "Port": "Main Camera" with a camera and this manager.
    static void Register();
    // The manager on "Main Camera" of the running port scene, else Grid.portSceneManager.
    static PortSceneManager* Find();

    void Start() override;
    std::vector<std::string> InitPreloadFiles() override;
    // The preload's end. The entry already lifted the level the preload took, so this one gives
    // none back: it would be a dialogue's opened meanwhile.
    void PreloadOver() override;
    // The main screen and the checks each rebuild of it runs.
    void Init();

    void CheckSecretTreasure();
    void Checktreasure10(int storyNum);
    // Uploads on the first qualifying arrival and every third one after it, then counts it.
    void SavaDataCheck();
    void SavaData();
    void StartBattle();
    void EndBattle();

private:
    // Marks the treasure owned and shows its icon; `then` runs when its card closes.
    void GrantTreasure(const std::string& id, std::function<void()> then);
};
