/*
 * Carries a scene change through the intermediate scene "Loading". LoadingScene stores the source
 * and target names in static data and loads "Loading", whose manager then subscribes the handlers
 * and starts the asynchronous load of the stored target. The unload notice empties panels and
 * caches, and the load notice resets the toast count and ends the subscriptions.
 */
#include "shell/scene/LoadingSceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/PrefabDataManager.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/PopBox.h"
#include "shell/dialogue/Role.h"
#include "shell/log/tLog.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/scene/SceneChange.h"
#include "shell/ui/SingletonClearUtil.h"

void LoadingSceneManager::Register() {
    eng::SceneManager::RegisterScene("Loading", [](eng::Scene&) {
        eng::GameObject::Create("LoadingSceneManager")->AddComponent<LoadingSceneManager>();
    });
}

void LoadingSceneManager::LoadingScene(const std::string& nextScene) {
    if (!eng::SceneManager::HasScene(nextScene)) {
        tLog::LogError("LoadingScene: no scene named " + nextScene, "");
        return;
    }
    // The target was checked before anything is written, so an unknown name leaves the stored
    // names, the chase counter and the role as they were.
    LoadingSceneInitData::preSceneName = eng::SceneManager::GetActiveScene()->name;
    LoadingSceneInitData::nextSceneName = nextScene;
    BattleSceneInitData::chaseNumber = 0;
    if (Grid::role) Grid::role->ReSet();
    eng::SceneManager::LoadScene("Loading");
}

void LoadingSceneManager::Start() {
    SceneManagerWithLoading::Start();
    ShowPreloader();
    // Removes handlers left from a change that never reached its load notice; otherwise they would
    // run twice and their ids would be lost.
    Unsubscribe();
    loadedId_ = eng::SceneManager::sceneLoaded.Add(&LoadingSceneManager::OnSceneLoaded);
    unloadedId_ = eng::SceneManager::sceneUnloaded.Add(&LoadingSceneManager::OnSceneUnloaded);
    activeId_ = eng::SceneManager::activeSceneChanged.Add([](eng::Scene&, eng::Scene&) {});
    StartCoroutine(LoadTarget());
}

eng::Coroutine LoadingSceneManager::LoadTarget() {
    async_operation = eng::SceneManager::LoadSceneAsync(LoadingSceneInitData::nextSceneName);
    if (!async_operation) co_return;
    co_await *async_operation;
}

void LoadingSceneManager::OnSceneUnloaded(eng::Scene&) {
    SingletonClearUtil::Clear();
    PrefabDataManager::Clear();
    SpritesDataManager::Clear();
    JsonDataManager::Clear();
    eng::Resources::UnloadUnusedAssets();
}

void LoadingSceneManager::OnSceneLoaded(eng::Scene&) {
    // Toasts of the old scene died with it; the next one is first in line again.
    PopBox::GetInstance()->count = 0;
    // This also removes the unload handler, so the unload notice has to come before the load
    // notice for the caches to be emptied.
    Unsubscribe();
}

void LoadingSceneManager::Unsubscribe() {
    eng::SceneManager::sceneLoaded.Remove(loadedId_);
    eng::SceneManager::sceneUnloaded.Remove(unloadedId_);
    eng::SceneManager::activeSceneChanged.Remove(activeId_);
    // Zeroed ids keep a later call from removing a handler by a stale id.
    loadedId_ = unloadedId_ = activeId_ = 0;
}

void SceneChange::To(const std::string& scene) { LoadingSceneManager::LoadingScene(scene); }
