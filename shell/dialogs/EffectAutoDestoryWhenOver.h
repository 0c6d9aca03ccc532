#pragma once
// Put on an animated effect (often a panel just pushed): after the effect's clip has played a
// given number of times it may close the panel that carries it, then calls back. The wait runs on
// game time, so it stalls while the time scale is 0.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/core/Global.h"

class EffectAutoDestoryWhenOver : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(EffectAutoDestoryWhenOver)
public:
    Global::CallBack callback;

    // Starts the wait for the clip `_TransName` of this object's animator and returns its length:
    // (LoopNum - 0.03) plays, ending just before the last play does. Without the animator or the
    // clip the length is 0 (and an error line), and the wait still ends, closes and calls back.
    float InitData(const std::string& _TransName, Global::CallBack _callBack, int LoopNum, bool _destory);
    // The wait itself; it runs once per component.
    eng::Coroutine HideFireEffect(float delay, bool _destory);

private:
    bool waiting_ = false;
};
