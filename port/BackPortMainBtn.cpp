/*
 * Takes the player from an inner panel back to the port's main screen. Start ties the click to the
 * Button on the same object; without one it logs and the component stays idle.
 */
#include "port/BackPortMainBtn.h"

#include "engine/ui/Selectable.h"
#include "port/PortSceneManager.h"
#include "shell/ui/UIManager.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(BackPortMainBtn);

void BackPortMainBtn::Start() {
    auto* button = gameObject()->GetComponent<eng::Button>();
    if (!button) {
        tLog::LogError("BackPortMainBtn: " + gameObject()->name + " has no Button", "");
        return;
    }
    button->onClick.Add([this] { OnClick(); });
}

void BackPortMainBtn::OnClick() {
    PortSceneManager* port = PortSceneManager::Find();
    if (!port) {
        tLog::LogError("BackPortMainBtn: no port scene manager on \"Main Camera\"", "");
        return;
    }
    // The stack is emptied before Init, which would otherwise lose the screen it builds.
    UIManager::Clear();
    port->Init();
}
