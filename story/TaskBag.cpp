#include "story/TaskBag.h"

#include "shell/log/tLog.h"

void TaskBag::SetGift(const std::string& gift) {
    if (gift.empty() || gift == "0" || gift == "null") return;
    tLog::Log("TaskBag::SetGift " + gift + ": item grants are not wired in yet", "", 1);
}
