#pragma once
// The game's side of start-up: registers its scenes (and runner commands) with the engine.
#include "engine/testing/Harness.h"

namespace tidemark {
void RegisterGame(const eng::testing::BootOptions& options);
// The scene a player's start opens.
inline constexpr const char* kFirstScene = "Login";
}  // namespace tidemark
