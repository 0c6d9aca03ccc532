#pragma once
// Resets every panel singleton made since the last scene change, except on a change to or from
// the card scenes, whose panels live on across the duel.
#include <vector>

#include "shell/core/Global.h"

class SingletonClearUtil {
public:
    static void AddMumber(Global::CallBack c);
    static void Clear();
    // Runs every reset regardless of the scene names.
    static void ResetAll();
    static size_t Count() { return destroylist.size(); }

private:
    inline static std::vector<Global::CallBack> destroylist;
};
