/*
 * Holds one optional date that overrides IdRules::Today while it is set, and drops it at every
 * engine reset.
 */
#include "shell/age/AgeClock.h"

#include "engine/scene/Engine.h"

namespace {
std::optional<tidemark::IdRules::Date> g_set;
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] { g_set.reset(); });
    return true;
}();
}  // namespace

tidemark::IdRules::Date AgeClock::Today() { return g_set ? *g_set : tidemark::IdRules::Today(); }

void AgeClock::Set(std::optional<tidemark::IdRules::Date> date) { g_set = date; }
