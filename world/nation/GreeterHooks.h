#pragma once
// The nation standing's runner steps ask the port who greets at a building: the port installs the
// entry at registration. Left empty, nobody is there to say the lines.
#include "shell/say/ScreenSay.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/util/StandInHook.h"

struct GreeterHooks {
    GreeterHooks() = delete;

    // BasePortWelcome(building): the greeter as the building's panels make him.
    inline static StandInHook<ChatSpeaker(PortBuildId)> greeterOf;
};
