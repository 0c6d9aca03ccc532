#pragma once
// The task book (UserData.task): the waiting main-story step and its chain, the side stories, the
// rank, yearly and market tasks; the story hook every feature reports its events to, the trigger
// conditions, the kill counters and the reward lists.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Enums.h"
#include "shell/core/Global.h"
#include "shell/util/StandInHook.h"
#include "story/AnnualTask.h"
#include "story/MarketTask.h"
#include "story/RankTask.h"
#include "story/SideStory.h"
#include "story/Story.h"

class TaskBag {
public:
    inline static const std::string kFirstMainStory = "mainstory_1";

    // Saved, in this order.
    std::vector<SideStory> sideStorys;           // side stories under way
    std::vector<SideStory> sideStorysToTrigger;  // side-story steps waiting for their trigger
    std::vector<std::string> finishSideStorys;   // side-story steps begun; never offered again
    std::optional<std::string> curStoryId;       // the waiting step's lead; none before a game starts
    std::shared_ptr<Story> story;                // the waiting main-story step; none before a game starts
    std::shared_ptr<RankTask> ranktask;          // the rank task under way; none without one
    std::shared_ptr<AnnualTask> annualTask;      // the yearly task, or none
    std::shared_ptr<MarketTask> marketTask;      // the market task taken at a street, or none

    // A new game: every "sidestory" row of stype "1", in table order, waits for its trigger; the
    // main story waits at "mainstory_1".
    void InitTask();
    // After a load: "sidestory" rows of stype "1" that are neither begun nor held wait as well;
    // an empty curStoryId is the waiting step's lead; a yearly task without its rank is dropped.
    void InitNewTask();
    // Row `id` of "story" becomes the waiting step (fresh counters) and curStoryId its lead; an id
    // the table lacks changes nothing.
    void SetMainStory(const std::string& id);
    // The step that played last (the waiting step's lead), read afresh; none without a step.
    std::shared_ptr<Story> GetLastStory() const;

    // The chain moves on past `story`, the step of the player's task book that has just played.
    static void BeginNewStory(const Story& story);
    // A step begins: its id is begun, it leaves the waiting list, its lead story ends; unless it
    // closes a chain it runs and its next step waits (a next step without a row: an error line).
    static void BeginNewSideStory(const SideStory& sideStory);
    // False only for an offer while five tasks are held.
    static bool JudgeBeginNewSideStory(const SideStory& sideStory);
    // The step's card duel (the first "6" entry of its gift names the deck), or none.
    static Global::CallBack CheckHavaCardBattle(const SideStory& sideStory);
    // The side-story half of the hook: offers and begins the waiting steps the event matches.
    static bool CheckSideStory(const std::string& event, const std::string& id, const std::string& id2,
                               const std::function<void()>& callback, CountryType country);
    // Gives an active side story up: its waiting next step goes with it; its id stays begun.
    void GiveUpSideStory(const SideStory& sideStory);
    // Applies a reward list ("code,field,..." entries joined by ";") left to right, without
    // rollback: "0" or none give nothing; a broken entry is skipped with an error line.
    static void SetGift(const std::string& gift);

    // The main-story half of the hook.
    static bool CheckMainStory(const std::string& event, const std::string& id, const std::string& id2,
                               const std::function<void()>& callback, CountryType country, bool showNormalTalk);
    // The market task's progress on an event, while it is held and not yet completed.
    static void CheckMarketTask(const std::string& event, const std::string& id, const std::string& id2);
    // Goods left the hold: a yearly or market task counting those goods loses as many (not below 0).
    static void CheckAnnualAndMarketTaskGoodsReduce(const std::string& goodId, int count);

    // Starts story battle `battleId` (a "storybattle" row) and loads the battle scene.
    static void StoryBattle(const std::string& battleId);

    // The kill counters' bodies; the hooks below stand in front of them for tests. Every counted
    // kill is also told to `killCounted` (the runner's own counts).
    static void CountPirateKill();
    static void CountMfleetKill();
    static void CountMonsterKill();
    inline static std::function<void(NpcTypeName_TypeId)> killCounted;

    // One day off every running side story of Grid.userData.task (one with no days never runs
    // out): the days left of each, last to first; below 0 it expires with its line. A test may
    // install `sideTaskConsume`.
    static std::vector<int32_t> SideTaskConsume();
    inline static StandInHook<std::vector<int32_t>()> sideTaskConsume;

    // The story hook: the waiting main-story step, else the waiting side stories, take event
    // `event` (place `id`, sub `id2`, nation); the yearly and market tasks count it either way.
    // True when a step took it or the battle chat spoke. A test may install `checkStory`.
    static bool CheckStory(const std::string& event, const std::string& id, const std::string& id2,
                           const std::function<void()>& callback, CountryType country, bool showNormalTalk);
    inline static StandInHook<bool(const std::string&, const std::string&, const std::string&,
                                   const std::function<void()>&, CountryType, bool)>
        checkStory;
    // The nobility rank task at an authority building of the player's nation: a finished or failed
    // one is settled, else the next is offered. A test may install `rankTaskTrigger`.
    static void RankTaskTrigger();
    inline static StandInHook<void()> rankTaskTrigger;
    // One beaten fleet into every side story under way and the waiting main-story step.
    static void KillPirate();
    static void KillMfleet();
    static void KillMonster();
    inline static StandInHook<void()> killPirate;
    inline static StandInHook<void()> killMfleet;
    inline static StandInHook<void()> killMonster;

    // The port's questions to the story; a test may install the entry beside each.
    // The waiting main-story step is the arrival at this port and its reward is a story battle.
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
    static bool CanGetNewSideTask();
    inline static StandInHook<bool()> sideTaskCheck;
    // Whether every condition of `status` (a story row's condition map) holds, for side step
    // `sideStory` or the waiting main step `story`: true for an empty map.
    static bool IfTriggerStory(const rows::Dict<std::string>& status, const SideStory* sideStory, const Story* story);
    inline static StandInHook<bool(const rows::Dict<std::string>&, const SideStory*, const Story*)> ifTriggerStory;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("sideStorys", self.sideStorys);
        v("sideStorysToTrigger", self.sideStorysToTrigger);
        v("finishSideStorys", self.finishSideStorys);
        v("curStoryId", self.curStoryId);
        v("story", self.story);
        v("ranktask", self.ranktask);
        v("annualTask", self.annualTask);
        v("marketTask", self.marketTask);
    }
};
