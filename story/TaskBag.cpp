#include "story/TaskBag.h"

#include "shell/log/tLog.h"
#include "story/SideStory.h"
#include "story/Story.h"

void TaskBag::SetGift(const std::string& gift) {
    if (gift.empty() || gift == "0" || gift == "null") return;
    tLog::Log("TaskBag::SetGift " + gift + ": item grants are not wired in yet", "", 1);
}

void TaskBag::BeginNewStory(const Story& story) { tLog::Log("TaskBag::BeginNewStory " + story.id, "", 1); }

void TaskBag::BeginNewSideStory(const SideStory& sideStory) {
    tLog::Log("TaskBag::BeginNewSideStory " + sideStory.id, "", 1);
}
