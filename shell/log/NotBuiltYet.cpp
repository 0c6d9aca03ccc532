/*
 * Keeps the names already logged in a set, so a repeated name returns without a line.
 */
#include "shell/log/NotBuiltYet.h"

#include <functional>
#include <set>
#include <string>

#include "shell/log/tLog.h"

void NotBuiltYet(std::string_view what) {
    // The transparent comparator lets `find` take the string_view without building a string first.
    static std::set<std::string, std::less<>> said;  // never emptied, not even by Engine::Shutdown
    if (said.find(what) != said.end()) return;
    said.emplace(what);
    tLog::Log(std::string(what) + ": not built yet", "", 1);
}
