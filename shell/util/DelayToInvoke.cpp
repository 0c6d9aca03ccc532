#include "shell/util/DelayToInvoke.h"

#include "shell/log/tLog.h"

eng::Coroutine DelayToInvoke::DelayToInvokeDo(Global::CallBack action, float delaySeconds) {
    if (!action) {
        tLog::LogError("DelayToInvoke::DelayToInvokeDo: no action to call", "");
        co_return;
    }
    if (delaySeconds > 0) co_await eng::WaitForSeconds(delaySeconds);
    else co_await eng::NextFrame{};
    action();
}
