#pragma once
// The task book (UserData.task). So far the gift a closed chat hands over and the start of a new
// game's stories; the running stories and the task lists come with the story subsystem.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Enums.h"
#include "shell/util/StandInHook.h"
#include "story/RankTask.h"

class Story;
class SideStory;

class TaskBag {
public:
    inline static const std::string kFirstMainStory = "mainstory_1";

    // Saved, in this order.
    std::optional<std::string> curStoryId;             // the main story step; none before a game starts
    std::vector<std::string> sideStorysToTrigger;      // side-story ids waiting for their trigger
    std::shared_ptr<RankTask> ranktask;                 // the rank task under way; none without one

    // A new game: every "sidestory" row of stype "1", in key order, waits for its trigger; the
    // main story begins at "mainstory_1".
    void InitTask();
    // After a load: the task lists rebuilt from the saved ids. Comes with the story book.
    void InitNewTask();

    // Story begins are reported until the story book is wired in.
    static void BeginNewStory(const Story& story);
    static void BeginNewSideStory(const SideStory& sideStory);
    // Grants a gift list ("kind,count" entries joined by ";"): "0" or none grant nothing; an item
    // id (digits, or a gem) goes to UserData::ChangeMaterialNum with its toast; other kinds are
    // reported until their rewards are built. A broken list grants nothing.
    static void SetGift(const std::string& gift);

    // One day off every running side story of Grid.userData.task: the days left of each, last to
    // first. Empty until the side stories run; a test or their owner may install `sideTaskConsume`.
    static std::vector<int32_t> SideTaskConsume();
    inline static StandInHook<std::vector<int32_t>()> sideTaskConsume;

    // The story hook: whether a story step took event `event` (with its ids and nation) and will
    // speak. False until the stories are wired in; their owner or a test installs `checkStory`.
    static bool CheckStory(const std::string& event, const std::string& id, const std::string& id2,
                           const std::function<void()>& callback, CountryType country, bool showNormalTalk);
    inline static StandInHook<bool(const std::string&, const std::string&, const std::string&,
                                   const std::function<void()>&, CountryType, bool)>
        checkStory;
    // Task counts of won sea battles; nothing until the task lists run.
    static void KillPirate();
    static void KillMfleet();
    static void KillMonster();
    inline static StandInHook<void()> killPirate;
    inline static StandInHook<void()> killMfleet;
    inline static StandInHook<void()> killMonster;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("curStoryId", self.curStoryId);
        v("sideStorysToTrigger", self.sideStorysToTrigger);
        v("ranktask", self.ranktask);
    }
};
