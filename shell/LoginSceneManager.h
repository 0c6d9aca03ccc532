#pragma once
// Placeholder of the Login scene until the start-up flow is built: one title text and a log line.
#include "engine/res/ComponentRegistry.h"
#include "shell/scene/PlaceholderScene.h"

class LoginSceneManager : public PlaceholderScene {
    ENG_COMPONENT_NOCOPY(LoginSceneManager)
public:
    static constexpr const char* kObjectName = "LoginSceneManager";
    static void Register() { RegisterPlaceholderScene<LoginSceneManager>("Login"); }

    // The server client calls it after every successful "Login" reply. Not built yet: says so, once.
    void AndroidLoginSucess();

protected:
    const char* SceneName() const override { return "Login"; }
    void Remember() override;
};
