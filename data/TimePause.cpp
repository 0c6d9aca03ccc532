#include "data/TimePause.h"

#include "engine/scene/Engine.h"
#include "shell/core/Grid.h"

int32_t TimePause::counter = 0;

void TimePause::Add() {
    static bool hooked = false;
    if (!hooked) {
        // A pause left over from one run or test must not freeze the next one.
        hooked = true;
        eng::Engine::AddResetHook([] { Clear(); });
    }
    ++counter;
    Grid::timePause_ = true;
}

void TimePause::Reduce() {
    --counter;
    if (counter <= 0) {
        counter = 0;
        Grid::timePause_ = false;
    }
}

void TimePause::Clear() {
    counter = 0;
    Grid::timePause_ = false;
}

int32_t TimePause::GetCount() { return counter; }
