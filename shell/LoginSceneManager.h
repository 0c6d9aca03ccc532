#pragma once
// Placeholder of the Login scene until the start-up flow is built: one title text and a log line.
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

class LoginSceneManager : public eng::Behaviour {
    ENG_COMPONENT(LoginSceneManager)
public:
    static void Register();
    void Start() override;
};
