#pragma once
// Game-time pause as a nesting counter: whatever opens something that stops game time adds a
// level, its close releases one, and game time runs again when the last level is gone.
// The only writer of Grid::timePause.
#include <cstdint>

class TimePause {
public:
    TimePause() = delete;

    static void Add();
    // Surplus releases are absorbed: the counter never goes below 0.
    static void Reduce();
    // Fresh start (scene entries, a new game): whatever was held, game time runs.
    static void Clear();
    static int32_t GetCount();

private:
    static int32_t counter;
};
