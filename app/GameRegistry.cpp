/*
 * Start-up wiring that the engine calls as one function: it loads the layer tables, seeds the id
 * generator from the boot options, then has the scenes, the story controllers and the script
 * runner's commands register themselves. It keeps no state here; the effects land in static state
 * of the classes it calls.
 */
#include "app/GameRegistry.h"

#include "battle/BattleSceneManager.h"
#include "cardrun/RoadTrialSceneManager.h"
#include "cards/CardSceneManager.h"
#include "cards/RogueLikeCardSceneManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SortingLayer.h"
#include "engine/res/Resources.h"
#include "explore/ExploreSceneManager.h"
#include "fleet/ShipBodyManager.h"
#include "port/PortSceneManager.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/LoginSceneManager.h"
#include "shell/dev/ChaosBanTool.h"
#include "shell/scene/ShellRunnerCommands.h"
#include "shell/util/UniqueNumber.h"
#include "story/FirstEndController.h"
#include "story/FirstForewordController.h"
#include "story/FourthForewordController.h"
#include "story/SecondEndController.h"
#include "story/SecondForewordController.h"
#include "story/ThirdEndController.h"

namespace tidemark {

void RegisterGame(const eng::testing::BootOptions& options) {
    // Layer names first: prefabs turn them into numbers as they are built.
    if (!eng::Resources::Resolve("Settings/Layers", {".json"}).empty()) eng::Physics2D::LoadLayers();
    // Like the physics layers above, this table is loaded only when its JSON resource resolves, so
    // a start without it skips the load.
    if (!eng::Resources::Resolve("Settings/SortingLayers", {".json"}).empty()) eng::SortingLayer::Load();
    // Ids of ships, sailors and equipment follow the run's seed, so a seeded run repeats itself.
    UniqueNumber::Seed(options.seed ^ 0x5DEECE66Dull);

    LoadingSceneManager::Register();
    LoginSceneManager::Register();
    PortSceneManager::Register();
    ExploreSceneManager::Register();
    BattleSceneManager::Register();
    CardSceneManager::Register();
    RogueLikeCardSceneManager::Register();
    ShipBodyManager::Register();
    RoadTrialSceneManager::Register();
    FirstForewordController::Register();
    SecondForewordController::Register();
    FourthForewordController::Register();
    FirstEndController::Register();
    SecondEndController::Register();
    ThirdEndController::Register();
    RegisterShellRunnerCommands();
    // main sets ChaosBanTool::developerFlag while it reads the options, before the harness gets
    // this function, so the flag already has its final value here.
    ChaosBanTool::Register();
}

}  // namespace tidemark
