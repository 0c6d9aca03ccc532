#pragma once
// The sea map's history-event panel: the opening dialogue, the event on the shared event panel,
// the closing dialogue. A test may install `start` in its place.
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
