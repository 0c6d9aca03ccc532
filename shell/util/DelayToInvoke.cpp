#include "shell/util/DelayToInvoke.h"

#include "shell/log/tLog.h"

namespace {
// clang 14 with ASan and the fuzzers' coverage cannot build a coroutine that is no member function
// ("Cannot represent a difference across sections"), so the wait lives in a member of a stateless
// helper.
struct DelayedCall {
    eng::Coroutine Run(Global::CallBack action, float delaySeconds) const;
};
const DelayedCall kDelayedCall;

eng::Coroutine DelayedCall::Run(Global::CallBack action, float delaySeconds) const {
    if (!action) {
        tLog::LogError("DelayToInvoke::DelayToInvokeDo: no action to call", "");
        co_return;
    }
    if (delaySeconds > 0) co_await eng::WaitForSeconds(delaySeconds);
    else co_await eng::NextFrame{};
    action();
}
}  // namespace

eng::Coroutine DelayToInvoke::DelayToInvokeDo(Global::CallBack action, float delaySeconds) {
    return kDelayedCall.Run(std::move(action), delaySeconds);
}
