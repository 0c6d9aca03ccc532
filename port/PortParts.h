#pragma once
// The named children the port's resources and the HUD's must have, for the data checks: each
// resource path below "Prefabs/", with its parts, and the animation clips the code waits on.
#include <string>
#include <utility>
#include <vector>

#include "shell/dialogs/DialogParts.h"

class PortParts {
public:
    PortParts() = delete;

    struct Resource {
        std::string path;                      // below "Prefabs/"
        std::vector<DialogParts::Part> parts;  // a part named "..._slider" carries a Slider
        std::vector<std::pair<std::string, std::string>> clips;  // animator part ("" = root), clip
    };
    static const std::vector<Resource>& RequiredParts();
};
