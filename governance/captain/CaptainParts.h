#pragma once
// The named parts of the captain window's resources, for the data checks: the window, its five
// tabs and the captain's side of the shared skill detail panel.
#include <string>
#include <utility>
#include <vector>

#include "shell/dialogs/DialogParts.h"

class CaptainParts {
public:
    CaptainParts() = delete;
    // Each resource path below "Prefabs/UI/" with its parts, as DialogParts::RequiredParts lists them.
    static const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& RequiredParts();
};
