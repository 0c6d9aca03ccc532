#include "shell/LoginSceneManager.h"

#include "shell/core/Grid.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(LoginSceneManager);

void LoginSceneManager::Remember() { Grid::loginSceneManager = this; }

void LoginSceneManager::AndroidLoginSucess() {
    static bool said = false;
    if (!said) tLog::Log("LoginSceneManager::AndroidLoginSucess: not built yet", "", 1);
    said = true;
}
