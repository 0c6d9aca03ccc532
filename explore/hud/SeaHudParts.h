#pragma once
// The named parts each sea-HUD, landing and card resource must have (resource path below
// Prefabs/UI/), for the resource checks.
#include <string>
#include <utility>
#include <vector>

#include "shell/dialogs/DialogParts.h"

class SeaHudParts {
public:
    SeaHudParts() = delete;
    static const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& RequiredParts();
};
