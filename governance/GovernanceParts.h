#pragma once
// The named children the authority buildings' resources and the quarterly report's must have, for
// the resource checks: each path below "Prefabs/" with its parts.
#include <string>
#include <utility>
#include <vector>

#include "shell/dialogs/DialogParts.h"

class GovernanceParts {
public:
    GovernanceParts() = delete;
    static const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& RequiredParts();
};
