#include "shell/dialogs/EffectAutoDestoryWhenOver.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "shell/cache/AnimUtil.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

REGISTER_COMPONENT(EffectAutoDestoryWhenOver);

float EffectAutoDestoryWhenOver::InitData(const std::string& _TransName, Global::CallBack _callBack, int LoopNum,
                                          bool _destory) {
    callback = std::move(_callBack);
    auto* animator = gameObject()->GetComponent<eng::Animator>();
    auto clip = AnimUtil::GetAnimationClip(animator, _TransName);
    float delay = 0;
    if (clip) {
        delay = (static_cast<float>(LoopNum) - 0.03f) * clip->length;
    } else {
        tLog::LogError(gameObject()->path() + (animator ? ": no animation clip \"" : ": no animator for the clip \"") +
                           _TransName + "\"; the effect ends at once",
                       "");
    }
    if (waiting_) {
        tLog::LogError(gameObject()->path() + ": the effect wait runs only once", "");
        return delay;
    }
    StartCoroutine(HideFireEffect(delay, _destory));
    return delay;
}

eng::Coroutine EffectAutoDestoryWhenOver::HideFireEffect(float delay, bool _destory) {
    if (waiting_) co_return;
    waiting_ = true;
    co_await eng::WaitForSeconds{delay};
    // Kept before the close: closing destroys this component at the end of the frame.
    Global::CallBack then = callback;
    if (_destory) {
        // The effect's own panel, even when a later panel is on top; the top only when no stacked
        // panel carries this effect.
        if (eng::GameObject* panel = UIManager::PanelContaining(gameObject())) UIManager::PopSpecifiedUI(panel);
        else if (eng::GameObject* top = UIManager::PopUI()) eng::Object::Destroy(top);
    }
    if (then) then();
}
