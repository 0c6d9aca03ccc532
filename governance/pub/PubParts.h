#pragma once
// The parts the pub's and the school's code looks up in their resources, for the data checks.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/dialogs/DialogParts.h"

class PubParts {
public:
    PubParts() = delete;
    static const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& RequiredParts();
    // Names that stand more than once on purpose: parts looked up by path below their own parent.
    static const std::set<std::string>& SharedNames();
};
