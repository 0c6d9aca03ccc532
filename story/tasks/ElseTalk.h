#pragma once
// Queues a row of table "elsetalk" in the NPC chat box, each line translated and then passed
// through `fill`; false (after an error line naming `what`) when the row is missing.
#include <functional>
#include <string>

#include "shell/core/Global.h"

namespace story {
bool QueueElseTalk(const std::string& rowId, int y, const std::string& gift, Global::CallBack after, bool keepOpen,
                   const std::function<void(std::string&)>& fill, const std::string& what);
}  // namespace story
