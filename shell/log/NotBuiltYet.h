#pragma once
// What stands in for a part of the game still to come says so once a process under its own name
// ("Class::Op"): a long headless run is not flooded, and the engine restarts between tests do not
// bring the line back.
#include <string_view>

// Logs "<what>: not built yet" (tLog, level 1) the first time `what` is named in this process.
void NotBuiltYet(std::string_view what);
