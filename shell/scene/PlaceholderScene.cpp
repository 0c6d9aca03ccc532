#include "shell/scene/PlaceholderScene.h"

#include "engine/res/Resources.h"
#include "engine/ui/Graphic.h"
#include "shell/audio/AudioUtil.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

void PlaceholderScene::Start() {
    SceneManagerWithLoading::Start();
    UIManager::Init();
    Remember();
    // Each scene's music, as its real manager will play it; the title's is one of the general tracks.
    const std::string scene = SceneName();
    AudioUtil::PlayGameMusic(gameObject(), scene == "Login" ? "default" : scene);
    if (eng::GameObject* view = eng::Resources::Instantiate("Prefabs/Common/ScenePlaceholder"))
        if (eng::GameObject* title = view->FindChild("title"))
            if (auto* t = title->GetComponent<eng::Text>()) t->SetText(std::string(SceneName()) + "（尚未完成）");
    tLog::Log(std::string(SceneName()) + ": not built yet", "", 1);
}
