#pragma once
// The sea map's sea-event panel. Only its entry exists so far: a test or the panel's owner may
// install `start`; left empty nothing is shown and no pause level is taken.
#include <memory>

#include "shell/core/Global.h"
#include "shell/util/StandInHook.h"

class SailEvent;

class SailEventUI {
public:
    SailEventUI() = delete;

    // Shows the day's sea event; `callback` (may be none) runs when the panel closes.
    static void Start(std::shared_ptr<SailEvent> sailEvent, Global::CallBack callback);
    inline static StandInHook<void(std::shared_ptr<SailEvent>, Global::CallBack)> start;
};
