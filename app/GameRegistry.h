#pragma once
// The game's side of start-up: registers its scenes (and runner commands) with the engine.
namespace tidemark {
void RegisterGame();
// The scene a player's start opens.
inline constexpr const char* kFirstScene = "Login";
}  // namespace tidemark
