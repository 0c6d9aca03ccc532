#pragma once
// The named parts of the fishing panels, for the tests of the shipped resources.
#include <string>
#include <utility>
#include <vector>

#include "shell/dialogs/DialogParts.h"

class FishingParts {
public:
    FishingParts() = delete;
    // Panels (path below Prefabs/UI/) with the parts their code looks up.
    static const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& RequiredParts();
    // (part, clip) of the animators of "Explore/FishingAnimUI".
    static const std::vector<std::pair<std::string, std::string>>& AnimClips();
};
