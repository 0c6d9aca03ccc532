#pragma once
// Before a game (the prologue) there is no player state: the task book's calls say so once each
// and do nothing.
#include <set>
#include <string>

#include "shell/log/tLog.h"

inline void NoPlayerOnce(const std::string& what) {
    static std::set<std::string> told;
    if (told.insert(what).second) tLog::Log(what + ": no player state before a game; nothing done", "", 1);
}
