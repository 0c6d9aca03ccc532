#include "story/ExitForewordBtn.h"

#include "engine/ui/Selectable.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/LoadingSceneManager.h"

REGISTER_COMPONENT(ExitForewordBtn);

void ExitForewordBtn::Start() {
    auto* button = gameObject()->GetComponent<eng::Button>();
    if (!button) {
        tLog::LogError("ExitForewordBtn: " + gameObject()->name + " has no Button", "");
        return;
    }
    button->onClick.Add([this] { OnClick(); });
}

void ExitForewordBtn::OnClick() {
    // Once: a second tap before the scene goes would make the new game twice.
    if (auto* button = gameObject()->GetComponent<eng::Button>()) button->onClick.Clear();
    Grid::GameStartInit();
    LoadingSceneManager::LoadingScene("Port");
}
