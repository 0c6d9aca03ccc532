#pragma once
// The named children the start-up's resources must have, for the data checks: each resource path
// below "Prefabs/", with its parts (a name found anywhere below the root, or a path from it).
#include <string>
#include <utility>
#include <vector>

#include "shell/dialogs/DialogParts.h"

class LoginParts {
public:
    LoginParts() = delete;

    struct Resource {
        std::string path;                       // below "Prefabs/"
        std::vector<DialogParts::Part> parts;   // a name with "/" is a path from the root
        std::vector<std::pair<std::string, std::string>> clips;  // animator part ("" = root), clip
    };
    static const std::vector<Resource>& RequiredParts();
};
