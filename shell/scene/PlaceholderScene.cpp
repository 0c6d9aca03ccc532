#include "shell/scene/PlaceholderScene.h"

#include "engine/res/Resources.h"
#include "engine/ui/Graphic.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

void PlaceholderScene::Start() {
    SceneManagerWithLoading::Start();
    UIManager::Init();
    Remember();
    if (eng::GameObject* view = eng::Resources::Instantiate("Prefabs/Common/ScenePlaceholder"))
        if (eng::GameObject* title = view->FindChild("title"))
            if (auto* t = title->GetComponent<eng::Text>()) t->SetText(std::string(SceneName()) + "（尚未完成）");
    tLog::Log(std::string(SceneName()) + ": not built yet", "", 1);
}
