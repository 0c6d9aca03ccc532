/*
 * Loads the "Main" scene on a click. Start binds the handler to the object's own Button, and logs
 * and binds nothing without one.
 */
#include "port/ExitPortBtn.h"

#include "engine/ui/Selectable.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(ExitPortBtn);

void ExitPortBtn::Start() {
    auto* button = gameObject()->GetComponent<eng::Button>();
    if (!button) {
        tLog::LogError("ExitPortBtn: " + gameObject()->name + " has no Button", "");
        return;
    }
    button->onClick.Add([this] { OnClick(); });
}

void ExitPortBtn::OnClick() {
    LoadingSceneManager::LoadingScene("Main");
}
