/*
 * Holds one process-wide optional user id, registering on first access an engine reset hook that
 * clears it.
 */
#include "data/player/GameServiceLogin.h"

#include "engine/scene/Engine.h"

namespace {
std::optional<std::string>& Current() {
    static std::optional<std::string> id;
    static bool hooked = false;
    if (!hooked) {
        // Set first, so the hook is added once.
        hooked = true;
        eng::Engine::AddResetHook([] { Current().reset(); });
    }
    return id;
}
}  // namespace

std::optional<std::string> GameServiceLogin::LocalPlayerId() { return Current(); }

void GameServiceLogin::SetLocalPlayerId(std::optional<std::string> id) { Current() = std::move(id); }
