#pragma once
// An action after a delay of game time, as a routine the caller starts on one of its components:
// it stalls while the time scale is 0, and dies with that component.
#include "engine/time/Coroutine.h"
#include "shell/core/Global.h"

class DelayToInvoke {
public:
    DelayToInvoke() = delete;

    // Delay 0 (or less) calls the action on the next frame. A none action is an error line and the
    // routine ends at once.
    static eng::Coroutine DelayToInvokeDo(Global::CallBack action, float delaySeconds);
};
