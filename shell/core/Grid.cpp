#include "shell/core/Grid.h"

#include "engine/core/Log.h"
#include "shell/dialogue/Role.h"

std::shared_ptr<Role> Grid::role = std::make_shared<Role>();

namespace {
void NotBuiltYet(bool& said, const char* what) {
    if (said) return;
    said = true;
    eng::Log::Warning("Grid::", what, ": not built yet");
}
}  // namespace

void Grid::GameStartInit() {
    static bool said = false;
    NotBuiltYet(said, "GameStartInit");
}

void Grid::GameLoadInit() {
    static bool said = false;
    NotBuiltYet(said, "GameLoadInit");
}
