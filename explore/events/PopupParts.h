#pragma once
// The named parts of the find and event popup and of the lookout's list and card (resource path
// below Prefabs/UI/), for the resource checks. "Text" stands under both choice buttons of the
// popup, so it is the one name that stands twice.
#include <string>
#include <utility>
#include <vector>

#include "shell/dialogs/DialogParts.h"

class PopupParts {
public:
    PopupParts() = delete;
    static const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& RequiredParts();
    inline static const char* SharedName = "Text";
};
