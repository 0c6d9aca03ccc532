#pragma once
// The yearly task's announcement "Explore/annualTask": the nation's letter, the task, the seal;
// closing it leads to the mate's line, after which the task counts as accepted.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "shell/dialogs/DialogParts.h"

class AnnualTaskUI {
public:
    AnnualTaskUI() = delete;
    inline static const std::string PanelPath = "Explore/annualTask";

    inline static eng::Ref<eng::GameObject> panel;

    // Hands out the year's task for the player's noble rank (replacing any still held); nothing
    // when the rank has none. "chatId_481", then the announcement.
    static void Show();
    // The announcement over the current task; holds one pause level until it is closed.
    static void Open();
    static void Close();

    static const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& RequiredParts();
};
