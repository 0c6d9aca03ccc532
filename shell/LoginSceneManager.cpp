#include "shell/LoginSceneManager.h"

#include "shell/core/Grid.h"
#include "shell/log/NotBuiltYet.h"

REGISTER_COMPONENT(LoginSceneManager);

void LoginSceneManager::Remember() { Grid::loginSceneManager = this; }

void LoginSceneManager::AndroidLoginSucess() {
    NotBuiltYet("LoginSceneManager::AndroidLoginSucess");
}
