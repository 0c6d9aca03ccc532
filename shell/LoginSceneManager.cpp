#include "shell/LoginSceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

REGISTER_COMPONENT(LoginSceneManager);

void LoginSceneManager::Register() {
    eng::SceneManager::RegisterScene("Login", [](eng::Scene&) {
        auto* go = eng::GameObject::Create("LoginSceneManager");
        go->AddComponent<LoginSceneManager>();
    });
}

void LoginSceneManager::Start() { eng::Log::Info("Login: not built yet"); }
