#pragma once
// The named parts of the map panels and their marker templates, for the tests of the shipped
// resources.
#include <string>
#include <utility>
#include <vector>

#include "shell/dialogs/DialogParts.h"

class MapPanelParts {
public:
    MapPanelParts() = delete;
    // Panels (path below Prefabs/UI/) with the parts their code looks up.
    static const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& RequiredParts();
    // The marker templates (path below Prefabs/UI/): no canvas of their own.
    static const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& MarkerParts();
};
