#pragma once
// The self-closing overlays and banners of the battle: each pops the very panel it opened (not the
// top one, which may already be the next overlay of its kind) after its clip has played.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/core/Global.h"

class BattleOverlay {
public:
    BattleOverlay() = delete;
    // Waits (loops - 0.03) plays of `clip` on `animated` (the panel or one of its parts), then pops
    // `panel` and runs `then`; returns the wait.
    static float CloseAfter(eng::GameObject* panel, eng::GameObject* animated, const std::string& resource, const std::string& clip,
                            int loops, Global::CallBack then = nullptr);
    // Pops `panel` after `seconds` on the battle's manager.
    static void CloseIn(eng::GameObject* panel, float seconds);
};
