#pragma once
// The parts the relic, attribute, max-HP and heal panels look up in their resources, for the
// resource checks.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/dialogs/DialogParts.h"

class RunEventParts {
public:
    RunEventParts() = delete;
    static const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& RequiredParts();
    // (resource, part, clip): the clips the panels wait for or play.
    static const std::vector<std::pair<std::string, std::pair<std::string, std::string>>>& RequiredClips();
    // Every HP bar carries its own fill.
    static const std::set<std::string>& SharedNames();
};
