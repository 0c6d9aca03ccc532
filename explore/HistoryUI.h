#pragma once
// The sea map's history-event panel. Only its entry exists so far: a test or the panel's owner may
// install `start`; left empty nothing is shown and no pause level is taken.
#include <string>

#include "shell/core/Global.h"
#include "shell/util/StandInHook.h"

class HistoryUI {
public:
    HistoryUI() = delete;

    // The history event of row `id`, its opening dialogue at chat height `y`; `callBack` (may be
    // none) runs when it is done.
    static void Start(const std::string& id, Global::CallBack callBack, int y);
    inline static StandInHook<void(const std::string&, Global::CallBack, int)> start;
};
