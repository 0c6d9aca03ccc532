#pragma once
// The parts and clips the card-run battle screen's code looks up in its resources (paths below
// "Prefabs/UI/RLCard/"), for the data checks and the resource tests.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/dialogs/DialogParts.h"

class RlcardBattleParts {
public:
    RlcardBattleParts() = delete;
    struct Resource {
        std::string path;  // below "Prefabs/UI/RLCard/"
        std::vector<DialogParts::Part> parts;
        // (part, clip): the part ("" the root, else a name or a path from it) has an animator with the clip.
        std::vector<std::pair<std::string, std::string>> clips;
    };
    static const std::vector<Resource>& Resources();
    // The same as DialogParts lists them (paths below "Prefabs/UI/").
    static std::vector<std::pair<std::string, std::vector<DialogParts::Part>>> RequiredParts();
    // Names that stand more than once: the card faces' parts and the slots' own parts.
    static const std::set<std::string>& SharedNames();
    // The deal of the four cards after the first must be over before the player's turn opens:
    // 1.35 s after the deal began, plus the turn banner.
    static constexpr float kTurnOpensAfter = 1.35f;
};
