#pragma once
// The sea map's war-event panel: the war's ports go to the standing, its dialogues play around the
// shared event panel, and the war is kept as the one in progress. A test may install `start`.
#include <string>

#include "shell/util/StandInHook.h"

class BattleEventUI {
public:
    BattleEventUI() = delete;

    // The war event of row `id` breaking out; `date` is the "Y-M-D" key that started it.
    static void Start(const std::string& id, const std::string& date);
    inline static StandInHook<void(const std::string&, const std::string&)> start;
};
