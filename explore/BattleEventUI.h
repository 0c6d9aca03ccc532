#pragma once
// The sea map's war-event panel. Only its entry exists so far: a test or the panel's owner may
// install `start`; left empty nothing is shown and no pause level is taken.
#include <string>

#include "shell/util/StandInHook.h"

class BattleEventUI {
public:
    BattleEventUI() = delete;

    // The war event of row `id` breaking out; `date` is the "Y-M-D" key that started it.
    static void Start(const std::string& id, const std::string& date);
    inline static StandInHook<void(const std::string&, const std::string&)> start;
};
