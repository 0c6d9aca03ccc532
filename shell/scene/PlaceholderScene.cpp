#include "shell/scene/PlaceholderScene.h"

#include "engine/res/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/audio/AudioUtil.h"
#include "shell/log/tLog.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/ui/UIManager.h"

void PlaceholderScene::Start() {
    SceneManagerWithLoading::Start();
    UIManager::Init();
    Remember();
    // Each scene's music, as its real manager will play it; the title's is one of the general tracks.
    const std::string scene = SceneName();
    AudioUtil::PlayGameMusic(gameObject(), scene == "Login" ? "default" : scene);
    if (eng::GameObject* view = eng::Resources::Instantiate("Prefabs/Common/ScenePlaceholder")) {
        if (eng::GameObject* title = view->FindChild("title"))
            if (auto* t = title->GetComponent<eng::Text>()) t->SetText(std::string(SceneName()) + "（尚未完成）");
        // The way back the real scene has: to where the player came from.
        std::string from = LoadingSceneInitData::preSceneName;
        if (from.empty() || from == scene || from == "Loading") from = "Port";
        if (eng::GameObject* back = view->FindChild("back"))
            if (auto* b = back->GetComponent<eng::Button>())
                b->onClick.Add([from] { LoadingSceneManager::LoadingScene(from); });
    }
    tLog::Log(std::string(SceneName()) + ": not built yet", "", 1);
}
