/*
 * Registers the trial scene, whose one camera object carries the manager, the save controller and
 * the card icons. On Start the manager publishes itself in Grid and calls RefreshUI, which picks a
 * view from the requested id and the held run.
 */
#include "cardrun/RoadTrialSceneManager.h"

#include "cardrun/CardMainInterfaceUI.h"
#include "cardrun/CardMapUI.h"
#include "cardrun/RoadTrialInitData.h"
#include "cardrun/start/SeaCardGamestartUI.h"
#include "cards/TryTrainbag.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/slots/DataSLController.h"
#include "shell/ui/UIManager.h"
#include "shell/util/DelayToInvoke.h"

REGISTER_COMPONENT(RoadTrialSceneManager);

void RoadTrialSceneManager::Register() {
    eng::SceneManager::RegisterScene(kSceneName, [](eng::Scene&) {
        eng::GameObject* cam = eng::GameObject::Create(kObjectName);
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<eng::Camera>();
        cam->AddComponent<RoadTrialSceneManager>();
        cam->AddComponent<DataSLController>();
        cam->AddComponent<CardIconManager>()->SetAtlas("Sprites/Card/cardatlas");
    });
}

// Null when no such object exists, and also when the object of that name carries no trial manager.
RoadTrialSceneManager* RoadTrialSceneManager::Find() {
    if (eng::GameObject* cam = eng::GameObject::Find(kObjectName)) return cam->GetComponent<RoadTrialSceneManager>();
    return nullptr;
}

void RoadTrialSceneManager::Start() {
    SceneManagerWithLoading::Start();
    UIManager::Init();
    dataSLController = gameObject()->GetComponent<DataSLController>();
    Grid::roadTrialSceneManager = this;
    // Built at once: the scene preloads nothing of its own.
    RefreshUI(false);
}

std::vector<std::string> RoadTrialSceneManager::InitPreloadFiles() { return SceneManagerWithLoading::InitPreloadFiles(); }

void RoadTrialSceneManager::RefreshUI(bool mapFlag) {
    // Tested first because the menu needs no trial state. The ids map and start are not told apart
    // below: the held run decides between those two views.
    if (RoadTrialInitData::RoadTrialId == RoadTrialId::main) {
        CardMainInterfaceUI::GetInstance()->InitCardMainInterfaceUI();
        return;
    }
    if (!Grid::tryTrainbag) {
        // Only the menu may be asked for without a trial state; the menu is the way on from here.
        tLog::LogError("RoadTrialSceneManager::RefreshUI: no trial state for the run; the main menu instead", "");
        // The request itself is rewritten, so a later RefreshUI also opens the menu instead of
        // failing here again.
        RoadTrialInitData::RoadTrialId = RoadTrialId::main;
        CardMainInterfaceUI::GetInstance()->InitCardMainInterfaceUI();
        return;
    }
    if (Grid::tryTrainbag->rogueLikeCardBag) {
        CardMapUI::GetInstance()->InitCardMapUI(mapFlag);
        return;
    }
    SeaCardGamestartUI::GetInstance()->ShowGameStartPanel();
}

void RoadTrialSceneManager::After(float seconds, std::function<void()> step) {
    // The step may come due after the manager is gone, so the callback holds a Ref and tests it
    // before running the step.
    eng::Ref<RoadTrialSceneManager> self = this;
    StartCoroutine(DelayToInvoke::DelayToInvokeDo(
        [self, step = std::move(step)] {
            if (self.get()) step();
        },
        seconds));
}
