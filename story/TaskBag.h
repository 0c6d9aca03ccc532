#pragma once
// The task book (UserData.task). So far the gift a closed chat hands over and the start of a new
// game's stories; the running stories and the task lists come with the story subsystem.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/rows/Enums.h"
#include "shell/util/StandInHook.h"
#include "story/AnnualTask.h"
#include "story/RankTask.h"

class Story;
class SideStory;
class MarketTask;

class TaskBag {
public:
    inline static const std::string kFirstMainStory = "mainstory_1";

    // Saved, in this order.
    std::optional<std::string> curStoryId;             // the main story step; none before a game starts
    std::vector<std::string> sideStorysToTrigger;      // side-story ids waiting for their trigger
    std::shared_ptr<RankTask> ranktask;                 // the rank task under way; none without one
    // The yearly task, or none. Not saved until the task book that offers it is built.
    std::shared_ptr<AnnualTask> annualTask;
    // The market task taken at a street, or none. Not saved until the task book is built.
    std::shared_ptr<MarketTask> marketTask;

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
    // The nobility rank task at an authority building of the player's nation: a finished or failed
    // one is settled, else the next is offered. Nothing until the rank tasks install `rankTaskTrigger`.
    static void RankTaskTrigger();
    inline static StandInHook<void()> rankTaskTrigger;
    // Task counts of won sea battles; nothing until the task lists run.
    static void KillPirate();
    static void KillMfleet();
    static void KillMonster();
    inline static StandInHook<void()> killPirate;
    inline static StandInHook<void()> killMfleet;
    inline static StandInHook<void()> killMonster;

    // The port's questions to the story, each answering as none until the stories are wired in;
    // their owner or a test installs the entry beside it.
    // The current main-story step is the arrival at this port and its reward is a story battle.
    static bool JudgeEnterPortFight();
    inline static StandInHook<bool()> judgeEnterPortFight;
    // Marks the rank task under way finished when its condition holds.
    static void JudgeFinishRanktask();
    inline static StandInHook<void()> judgeFinishRanktask;
    // An event for the yearly task ("conquerPort" counts a captured port).
    static void CheckAnnualTask(const std::string& event, const std::string& id, const std::string& id2,
                                const std::function<void()>& callback, CountryType country);
    inline static StandInHook<void(const std::string&, const std::string&, const std::string&,
                                   const std::function<void()>&, CountryType)>
        checkAnnualTask;
    // The first opening side story waiting at this port, or none.
    static std::shared_ptr<SideStory> CheckSideStory(const std::string& portId);
    inline static StandInHook<std::shared_ptr<SideStory>(const std::string&)> checkSideStory;
    // A waiting side story opens at this port's wharf.
    static bool SideTaskCheck();
    // The market task, the rank task and the side stories under way together number below 5.
    // The side stories come with the story book; until then `activeSideStories` (a test or its
    // owner) counts them, else none.
    static bool CanGetNewSideTask();
    inline static StandInHook<int()> activeSideStories;
    inline static StandInHook<bool()> sideTaskCheck;
    // Whether every condition of `status` (a story row's condition map) holds: true for an empty
    // map; until the conditions are built, false for any condition.
    static bool IfTriggerStory(const nlohmann::ordered_json& status, const SideStory* sideStory, const Story* story);
    inline static StandInHook<bool(const nlohmann::ordered_json&, const SideStory*, const Story*)> ifTriggerStory;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("curStoryId", self.curStoryId);
        v("sideStorysToTrigger", self.sideStorysToTrigger);
        v("ranktask", self.ranktask);
    }
};
