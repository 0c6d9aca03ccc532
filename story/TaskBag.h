#pragma once
// The task book. For now only the gift a closed chat hands over; the stories, side stories and task
// lists come with the story subsystem.
#include <string>

class Story;
class SideStory;

class TaskBag {
public:
    // Story begins are reported until the story book is wired in.
    static void BeginNewStory(const Story& story);
    static void BeginNewSideStory(const SideStory& sideStory);
    // "0" or none grant nothing; anything else is reported until item grants are wired in.
    static void SetGift(const std::string& gift);
};
