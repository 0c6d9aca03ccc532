#pragma once
// The parts the classic duel's code looks up in its resources: the duel's panels, the result
// popup and the deck editor, for the data checks.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/dialogs/DialogParts.h"

class DuelParts {
public:
    DuelParts() = delete;
    static const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& RequiredParts();
    // The card face's parts stand once per card, and the popup's "back" repeats two text names.
    static const std::set<std::string>& SharedNames();
};
