#pragma once
// The named children each market panel looks up, for the resource tests: resource path below
// "Prefabs/UI/" and its parts.
#include <string>
#include <utility>
#include <vector>

#include "shell/dialogs/DialogParts.h"

class MarketParts {
public:
    MarketParts() = delete;

    static const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& RequiredParts();
};
