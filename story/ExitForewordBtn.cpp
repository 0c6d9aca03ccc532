#include "story/ExitForewordBtn.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/LoadingSceneManager.h"
#include "story/scenes/StoryScene.h"

REGISTER_COMPONENT(ExitForewordBtn);

void ExitForewordBtn::Start() {
    auto* button = gameObject()->GetComponent<eng::Button>();
    if (!button) {
        tLog::LogError("ExitForewordBtn: " + gameObject()->name + " has no Button", "");
        return;
    }
    button->onClick.Add([this] { OnClick(); });
    // A scene's own skip button carries its label by text id.
    if (eng::GameObject* label = gameObject()->FindDeep("skipText"))
        if (auto* t = label->GetComponent<eng::Text>()) t->SetText(LanguageUtil::get("Tid_foreword_skip"));
}

void ExitForewordBtn::OnClick() {
    // Once: a second tap before the scene goes would make the new game twice.
    if (auto* button = gameObject()->GetComponent<eng::Button>()) button->onClick.Clear();
    // The scene's steps go first: a late one after the start would mark the next real battle as
    // the prologue's.
    StoryScene::StopAllScenes();
    Grid::GameStartInit();
    LoadingSceneManager::LoadingScene("Port");
}
