/*
 * Hands each given callback to its own delayed coroutine when the component starts. InitCallBack
 * only stores them, so callbacks set after Start are not scheduled.
 */
#include "cards/view/EffectCallback.h"

#include <utility>

#include "shell/log/tLog.h"
#include "shell/util/DelayToInvoke.h"

REGISTER_COMPONENT(EffectCallback);

void EffectCallback::InitCallBack(Global::CallBack c1, Global::CallBack c2, float t1, float t2, Global::CallBack c3, float t3) {
    callback1 = std::move(c1);
    callback2 = std::move(c2);
    time1 = t1;
    time2 = t2;
    callback3 = std::move(c3);
    time3 = t3;
}

void EffectCallback::Start() {
    if (started_) return;
    started_ = true;
    // Only logged: the other two are still scheduled.
    if (!callback1) tLog::LogError("EffectCallback: no first callback to call", "");
    // Each delay counts from now, so a later callback may run before an earlier one.
    for (auto [callback, time] : {std::pair{&callback1, time1}, std::pair{&callback2, time2}, std::pair{&callback3, time3}}) {
        if (!*callback) continue;
        // Moved out, so the component keeps nothing to run again. Delays of 2, 0.5 and 1 give the
        // order callback2, callback3, callback1.
        Global::CallBack once = std::exchange(*callback, nullptr);
        StartCoroutine(DelayToInvoke::DelayToInvokeDo(std::move(once), time));
    }
}
